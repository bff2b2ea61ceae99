/*
 * A hidden one-pixel window with a context of its own lets a second thread draw each listed kind
 * once, which makes the driver build its code. The constructor makes both on the caller's thread,
 * and `run` then takes the context over on the worker and draws through a `Stage`. Two flags link
 * the threads: `stopping` asks the worker to leave early, and `done` tells `finished` that the
 * worker has let go of the context, so that it can be destroyed.
 */
#include "host/driver_warmup.h"

#include "engine/base/log.h"
#include "host/gl_program.h"
#include "host/gl_vertices.h"

#include <map>

namespace host {
namespace {

using Surface = DrawKind::Surface;

/// The warm-up's own window is a single pixel, and so is all that it draws.
constexpr engine::Texture::Size kPixel{1};

} // namespace

/// What the warm-up draws with and into, on its own context.
class DriverWarmup::Stage {
public:
    Stage() {
        engine::Mesh quad;
        quad.addRect({}, engine::Rect{0, 0, 1, 1}, engine::Rect{0, 0, 1, 1}, engine::tintOf(engine::kWhite));
        vertices.upload(quad);
        setOurBlending();
    }

    void draw(const DrawKind& kind) {
        const auto& shader = engine::assets().get<engine::Shader>(kind.shader);
        // Kinds that share a shader share its program, which is built only when the name is first
        // met.
        const GlProgram& program = programs.try_emplace(kind.shader, shader).first->second;
        if (!program.usable()) return;
        program.use({}, [&](const engine::Texture*, int unit) {
            const auto index = static_cast<std::size_t>(unit);
            // A unit past the listed reads gets the default read, a 1x1 colour image.
            imageFor(index < kind.reads.size() ? kind.reads[index] : DrawKind::Read()).bind(unit);
        });
        glBindFramebuffer(GL_FRAMEBUFFER, kind.into == Surface::Screen ? 0 : target.framebuffer());
        glViewport(0, 0, kPixel.x, kPixel.y);
        kind.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glEnable(GL_SCISSOR_TEST);
        glScissor(0, 0, kPixel.x, kPixel.y);
        glDrawElements(GL_TRIANGLES, kQuadIndices, GL_UNSIGNED_INT, nullptr);
    }

private:
    GlImage& imageFor(const DrawKind::Read& read) {
        // A read of 3x2 gets an image of just that size, standing for all textures with a width
        // that isn't a power of two and a height that is.
        return images.try_emplace(read, read.shape(), read.kind).first->second;
    }

    static constexpr GLsizei kQuadIndices = 6;

    GlVertices vertices;
    std::map<std::string, GlProgram> programs;
    std::map<DrawKind::Read, GlImage> images;
    GlImage target{kPixel};
};

DriverWarmup::DriverWarmup(std::vector<DrawKind> listed) : kinds(std::move(listed)) {
    SDL_Window* const shown = SDL_GL_GetCurrentWindow();
    SDL_GLContext const drawing = SDL_GL_GetCurrentContext();
    // Made with the attributes of the renderer's own, so that its screen is of the same format.
    window.reset(SDL_CreateWindow("", 0, 0, kPixel.x, kPixel.y, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN));
    if (window) context.reset(SDL_GL_CreateContext(window.get()));
    // Creating a context makes it current, so the renderer's is put back here. That also frees the
    // new one for the worker, since a context can be current on only one thread at a time.
    SDL_GL_MakeCurrent(shown, drawing);
    if (!context) {
        engine::log::info("the driver can't be warmed up: {}", SDL_GetError());
        done = true;
        return;
    }
    worker = std::thread([this] { run(); });
}

DriverWarmup::~DriverWarmup() {
    stopping = true;
    // Destroying a thread that is still joinable would end the program, and the window and context
    // must outlive the worker's use of them.
    if (worker.joinable()) worker.join();
}

bool DriverWarmup::finished() {
    if (!done) return false;
    if (worker.joinable()) {
        worker.join();
        context.reset();
        window.reset();
    }
    return true;
}

void DriverWarmup::run() {
    if (SDL_GL_MakeCurrent(window.get(), context.get()) == 0) {
        {
            // In a block of its own, so that its OpenGL objects are deleted while the context is
            // still current.
            Stage stage;
            for (const DrawKind& kind : kinds) {
                if (stopping) break;
                engine::log::guarded([&] { stage.draw(kind); });
            }
            glFinish();
        }
        SDL_GL_MakeCurrent(window.get(), nullptr);
    }
    // Set even where the context couldn't be made current, or `finished` would never give true.
    done = true;
}

} // namespace host
