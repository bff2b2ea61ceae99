#pragma once

#include "engine/ui/graphic.h"

namespace engine::ui {

/// Adds all that shows on and below a canvas, in as few draw calls as its overlaps allow.
void paintCanvas(Mesh& mesh, const Object& canvas, const Grain& grain, Color tint = kWhite);

} // namespace engine::ui
