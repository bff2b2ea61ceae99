#pragma once

#include <SDL.h>

#include <memory>
#include <stdexcept>
#include <string>

// What the host's own files share in dealing with SDL.
namespace host {

using SdlSurface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

/// Throws what went wrong, followed by SDL's reason.
[[noreturn]] inline void failInSdl(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

/// Call before making a window.
inline void askForGles3() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
}

} // namespace host
