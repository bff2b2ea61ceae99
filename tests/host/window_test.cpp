#include "host/gl_renderer.h"
#include "host/window.h"
#include "support/engine_test.h"

#include <SDL.h>

namespace {

/// With the game's assets, which the renderer reads its list of draws from.
class WindowTest : public EngineTest {};

// The renderer's warm-up keeps a hidden window of its own, so closing the game's window is its last window's close.
TEST_F(WindowTest, ClosingItEndsTheGameWhileTheRendererKeepsAWindowOfItsOwn) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    {
        host::Window window("Lanternpaw", {64, 64});
        const host::Renderer renderer(host::Renderer::Loading::Streamed);
        window.poll();
        ASSERT_FALSE(window.closed());

        SDL_Event close{};
        close.type = SDL_WINDOWEVENT;
        close.window.event = SDL_WINDOWEVENT_CLOSE;
        close.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        SDL_PushEvent(&close);
        window.poll();
        EXPECT_TRUE(window.closed());
    }
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

} // namespace
