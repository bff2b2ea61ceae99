#pragma once

#include "engine/graphics/draw_list.h"

namespace engine {

/// Sorts pictures, given in painting order, into as few draw calls as their overlaps allow.
class Batcher {
public:
    /// Where a picture of this paint and extent is to be added: the lowest layer of its paint that it can reach without
    /// passing under something it overlaps.
    Mesh& layerFor(const Paint& paint, const Rect& extent);
    void add(const Mesh& picture);
    void finish(Mesh& target) const;

private:
    struct Layer {
        Paint paint;
        Mesh mesh;
        std::vector<Rect> covered;
    };

    std::vector<Layer> layers;
};

/// The upright rectangle around some vertices, of which there must be one at least.
Rect extentOf(std::span<const Vertex> vertices);

} // namespace engine
