#pragma once

#include "engine/graphics/draw_list.h"

#include <memory>

namespace host {

/// Carries out draw lists. It needs an OpenGL ES 3 context that is current for as long as it exists.
class Renderer {
public:
    /// `Streamed` keeps the frames coming while pictures are read. A new scene is black until its first have arrived.
    enum class Loading { AtOnce, Streamed };

    explicit Renderer(Loading loading = Loading::AtOnce);
    ~Renderer();

    /// Draws into the framebuffer that is bound, which is `size` pixels large.
    void render(const engine::DrawList& list, glm::ivec2 size);

    /// Of the last frame.
    int drawCalls() const;
    /// The scene of the last frame has been shown, and is no longer kept black.
    bool sceneShown() const;
    std::size_t loadedTextures() const;

private:
    class Painter;
    std::unique_ptr<Painter> painter;
};

} // namespace host
