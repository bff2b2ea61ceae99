/*
 * Gathers pictures into layers of one paint each, so that `finish` can hand them on in few
 * batches. `add` splits a mesh by batch, finds a layer for each part and copies its triangles
 * there. The layers are kept from bottom to top, and `finish` must write them in that order.
 */
#include "engine/graphics/batcher.h"

#include <algorithm>

namespace engine {

Mesh& Batcher::layerFor(const Paint& paint, const Rect& extent) {
    Layer* found = nullptr;
    for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
        // Matched before the overlap test, since a picture may join a layer it overlaps and still
        // be painted above it. With paint A over 0 to 10, then B over 20 to 30, a new A at 5 joins
        // the first layer, but one at 25 needs a third.
        if (layer->paint == paint) found = &*layer;
        if (std::ranges::any_of(layer->covered, [&](const Rect& rect) { return rect.overlaps(extent); })) break;
    }
    if (!found) found = &layers.emplace_back(Layer{paint});
    found->covered.push_back(extent);
    // Good until the next new layer, which may move the others.
    return found->mesh;
}

void Batcher::add(const Mesh& picture) {
    std::vector<std::uint32_t> order;
    for (const Mesh::Batch& batch : picture.batches()) {
        // `minmax` needs at least one index.
        if (batch.indexCount == 0) continue;
        // A batch's vertices lie together.
        const auto indices = std::span(picture.indices()).subspan(batch.firstIndex, batch.indexCount);
        const auto [first, last] = std::ranges::minmax(indices);
        const auto corners = std::span(picture.vertices()).subspan(first, last - first + 1);
        order.clear();
        // Counts from the batch's first vertex: 8, 9, 10, 8, 10, 11 becomes 0, 1, 2, 0, 2, 3.
        for (const std::uint32_t index : indices) order.push_back(index - first);
        layerFor(batch.paint, extentOf(corners)).addTriangles(batch.paint, corners, order);
    }
}

void Batcher::finish(Mesh& target) const {
    for (const Layer& layer : layers)
        if (!layer.mesh.indices().empty())
            target.addTriangles(layer.paint, layer.mesh.vertices(), layer.mesh.indices());
}

Rect extentOf(std::span<const Vertex> vertices) {
    Vec2 low = vertices.front().position;
    Vec2 high = low;
    for (const Vertex& vertex : vertices) {
        low = glm::min(low, vertex.position);
        high = glm::max(high, vertex.position);
    }
    return Rect::between(low, high);
}

} // namespace engine
