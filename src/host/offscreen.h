#pragma once

#include "engine/graphics/draw_list.h"
#include "host/gl_renderer.h"

#include <memory>

namespace host {

/// A frame as it was drawn.
struct Picture {
    /// In pixels from the lower left.
    engine::Texture::Texel at(int x, int y) const { return pixels.at((size.y - 1 - y) * size.x + x); }
    /// Throws when the PNG can't be written.
    void save(const std::filesystem::path& file) const;

    glm::ivec2 size{0};
    /// Row by row from the top.
    std::vector<engine::Texture::Texel> pixels;
};

/// Draws with no display. Throws when the machine has no OpenGL ES 3.
class Offscreen {
public:
    explicit Offscreen(Renderer::Loading loading = Renderer::Loading::AtOnce);
    ~Offscreen();

    Picture render(const engine::DrawList& list, glm::ivec2 size);
    const Renderer& renderer() const { return *drawer; }

private:
    struct Context;
    std::unique_ptr<Context> context;
    std::unique_ptr<Renderer> drawer;
};

} // namespace host
