#pragma once

#include "engine/graphics/draw_list.h"

#include <memory>

namespace host {

/// Carries out draw lists. It needs an OpenGL ES 3 context that is current for as long as it exists.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws into the framebuffer that is bound, which is `size` pixels large.
    void render(const engine::DrawList& list, glm::ivec2 size);

    /// Of the last frame.
    int drawCalls() const;
    std::size_t loadedTextures() const;

private:
    class Painter;
    std::unique_ptr<Painter> painter;
};

} // namespace host
