#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

/// The place that lies inside all of `within` and outside all of `holes`.
struct Clip {
    std::vector<Frame> within;
    std::vector<Frame> holes;
};

/// Cuts the triangles themselves, which costs no draw call and works at any angle.
void addClipped(Mesh& target, const Mesh& source, const Clip& clip);
void addClipped(Mesh& target, const Mesh& source, const Mesh::Batch& batch, const Clip& clip);

} // namespace engine::ui
