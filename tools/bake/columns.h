#pragma once

#include "image.h"

#include <vector>

namespace bake {

/// An upright band of a sprite, y down: the rows of it that show, and the run of those that is opaque throughout.
struct Column {
    Area shows;
    /// As wide as `shows`, and no rows tall where none are solid.
    Area solid;
};

/// Bands across `quad`, a part of `image`, that hold all that filtering can see there and cost less to paint than the
/// quad blended whole. None, where no cut pays for itself. Where a band ends, filtering reads only clear texels, or
/// within `solid` only opaque ones; `image` must reach a texel beyond `quad` on every side.
std::vector<Column> columnsOf(const Image& image, Area quad);

} // namespace bake
