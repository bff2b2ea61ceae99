/*
 * Draws frames into textures and reads them back as pictures. A hidden window of one pixel exists
 * only to carry the OpenGL context, and each `render` makes a target of the size asked for.
 * Whatever touches OpenGL first makes this context current, since the thread may have used another
 * in between.
 */
#include "host/offscreen.h"

#include "host/gl_renderer.h"
#include "host/gl_textures.h"
#include "host/sdl.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

namespace host {
namespace {

/// SDL's video, on the driver that needs no display.
struct UnseenVideo {
    UnseenVideo() {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would otherwise catch interrupt and terminate signals and turn them into quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) failInSdl("offscreen drawing can't start");
    }
    ~UnseenVideo() {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    }
};

} // namespace

// Members go in reverse order: the OpenGL context, then its window, then SDL's video, which both
// need.
struct Offscreen::Context {
    UnseenVideo video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> gl{nullptr, SDL_GL_DeleteContext};
};

Offscreen::Offscreen(Renderer::Loading loading) : context(std::make_unique<Context>()) {
    askForGles3();
    context->window.reset(SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    // Without a window no context is tried, so the one check below covers both failures. A new
    // context is current at once, as the `Renderer` needs.
    if (context->window) context->gl.reset(SDL_GL_CreateContext(context->window.get()));
    if (!context->gl) failInSdl("there is no OpenGL ES 3 to draw with");
    drawer = std::make_unique<Renderer>(loading);
}

Offscreen::~Offscreen() {
    // Another may have drawn since.
    SDL_GL_MakeCurrent(context->window.get(), context->gl.get());
    drawer.reset();
}

Picture Offscreen::render(const engine::DrawList& list, glm::ivec2 size) {
    SDL_GL_MakeCurrent(context->window.get(), context->gl.get());
    GlImage target(size);
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer());
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("a picture of {}x{} can't be drawn", size.x, size.y));
    drawer->render(list, size);

    Picture picture{size, std::vector<engine::Texture::Texel>(size.x * size.y)};
    // OpenGL counts rows from the bottom and a `Picture` from the top: of three rows, y = 0 lands
    // in row 2. Asking for `GL_RGBA` gives red first even when the target stores blue first.
    for (int y = 0; y < size.y; ++y)
        glReadPixels(0, y, size.x, 1, GL_RGBA, GL_UNSIGNED_BYTE, &picture.pixels[(size.y - 1 - y) * size.x]);
    return picture;
}

void Picture::save(const std::filesystem::path& file) const {
    constexpr int kBytes = sizeof(engine::Texture::Texel);
    // SDL only reads them.
    void* const bytes = const_cast<engine::Texture::Texel*>(pixels.data());
    // The surface borrows the pixels without copying them, so they must outlive it.
    const SdlSurface surface(SDL_CreateRGBSurfaceWithFormatFrom(bytes, size.x, size.y, kBytes * CHAR_BIT,
                                                                size.x * kBytes, SDL_PIXELFORMAT_RGBA32),
                             SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) failInSdl(file.string() + " can't be written");
}

} // namespace host
