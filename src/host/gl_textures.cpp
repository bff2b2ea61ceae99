#include "host/gl_textures.h"

#include "engine/base/log.h"

#include <SDL_image.h>

#include <span>
#include <utility>

namespace host {

using engine::Texture;

namespace {

/// Filtering straight alpha would give every outline a fringe.
void premultiply(std::span<Texture::Texel> texels) {
    for (Texture::Texel& texel : texels) {
        if (texel.a == UINT8_MAX) continue;
        const auto scaled = [&](int channel) { return (channel * texel.a + UINT8_MAX / 2) / UINT8_MAX; };
        texel = {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
    }
}

Texture::Texel* texelsOf(const SDL_Surface& surface) {
    return static_cast<Texture::Texel*>(surface.pixels);
}

/// Gives nothing when the file can't be read.
SdlSurface readFile(const std::filesystem::path& file) {
    SdlSurface surface(IMG_Load(file.c_str()), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (surface)
        premultiply(std::span(texelsOf(*surface), surface->w * surface->h));
    else
        engine::log::error("{}: {}", file.string(), SDL_GetError());
    return surface;
}

} // namespace

GlImage::GlImage(Texture::Size size, const Texture::Texel* texels) : extent(size) {
    // On a unit that no shader reads, so that loading in the middle of a draw disturbs nothing.
    constexpr int kSpareUnit = 15;
    glGenTextures(1, &name);
    bind(kSpareUnit);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, texels);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlImage::~GlImage() {
    glDeleteFramebuffers(1, &target);
    glDeleteTextures(1, &name);
}

void GlImage::bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, name);
}

GLuint GlImage::framebuffer() {
    if (target == 0) {
        glGenFramebuffers(1, &target);
        glBindFramebuffer(GL_FRAMEBUFFER, target);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, name, 0);
    }
    return target;
}

GlImage& GlTextures::fetch(const Texture& texture, Entry& entry) {
    if (!entry.arriving.valid()) {
        // Setting the decoder up is not safe from several threads at once.
        IMG_Init(IMG_INIT_PNG);
        entry.arriving = std::async(streams ? std::launch::async : std::launch::deferred, readFile, texture.file());
    }
    // Handing a page to OpenGL takes milliseconds too, so a frame does at most one.
    if (streams &&
        (uploadedThisFrame || entry.arriving.wait_for(std::chrono::seconds(0)) != std::future_status::ready)) {
        lacking = true;
        return clear;
    }
    uploadedThisFrame = true;
    const SdlSurface page = entry.arriving.get();
    if (!page) return entry.image.emplace(Texture::Size(1), &kClearTexel);
    return entry.image.emplace(Texture::Size(page->w, page->h), texelsOf(*page));
}

GlImage& GlTextures::imageOf(const Texture* texture) {
    if (!texture) return white;
    Entry& entry = loaded[texture->id()];
    entry.usedThisFrame = true;
    if (entry.image && entry.revision == texture->revision()) return *entry.image;

    entry.revision = texture->revision();
    if (!texture->file().empty()) return fetch(*texture, entry);
    std::vector<Texture::Texel> texels = texture->texels();
    premultiply(texels);
    entry.scratch = texels.empty();
    return entry.image.emplace(texture->size(), entry.scratch ? nullptr : texels.data());
}

void GlTextures::endFrame(int scene) {
    lacking = uploadedThisFrame = false;
    std::erase_if(loaded, [](const auto& item) { return item.second.scratch && !item.second.usedThisFrame; });
    for (auto& [id, entry] : loaded)
        if (std::exchange(entry.usedThisFrame, false)) entry.lastScene = scene;
    std::erase_if(loaded, [&](const auto& item) { return item.second.lastScene < scene - 1; });
}

} // namespace host
