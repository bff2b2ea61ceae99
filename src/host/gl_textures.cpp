#include "host/gl_textures.h"

#include "engine/base/log.h"

#include <SDL_image.h>

#include <span>
#include <utility>

namespace host {

using engine::Texture;

namespace {

/// No shader reads this unit, so loading on it in the middle of a draw disturbs nothing.
constexpr int kSpareUnit = 15;
constexpr int kLargePageTexels = 1'400'000;
// In software, making a page's fresh memory costs far more than filling it.
constexpr double kMicrosecondsToMakeTexel = 0.004;
constexpr double kMicrosecondsToFillTexel = 0.0006;

/// Filtering straight alpha would give every outline a fringe.
void premultiply(std::span<Texture::Texel> texels) {
    for (Texture::Texel& texel : texels) {
        if (texel.a == UINT8_MAX || texel == Texture::Texel(0)) continue;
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

GlImage::GlImage(Texture::Size size, const Texture::Texel* texels) : GlImage(size, Kind::Colour) {
    if (texels) write(0, std::span(texels, static_cast<std::size_t>(size.x) * size.y));
}

GlImage::GlImage(Texture::Size size, Kind kind) : extent(size) {
    glGenTextures(1, &name);
    bind(kSpareUnit);
    if (kind == Kind::Colour) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // Every shader then reads it as premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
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

void GlImage::write(int firstRow, std::span<const Texture::Texel> texels) {
    bind(kSpareUnit);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, extent.x, static_cast<int>(texels.size()) / extent.x, GL_RGBA,
                    GL_UNSIGNED_BYTE, texels.data());
}

void GlImage::write(std::span<const Texture::Ink> ink) {
    bind(kSpareUnit);
    // Rows of ink need not start on four bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, extent.x, static_cast<int>(ink.size()) / extent.x, GL_RED, GL_UNSIGNED_BYTE,
                    ink.data());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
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
    if (!entry.arriving.valid() && !entry.page) {
        // Setting the decoder up is not safe from several threads at once.
        IMG_Init(IMG_INIT_PNG);
        entry.arriving = std::async(streams ? std::launch::async : std::launch::deferred, readFile, texture.file());
    }
    if (!streams) {
        const SdlSurface page = entry.arriving.get();
        if (!page) return entry.image.emplace(Texture::Size(1), &kClearTexel);
        entry.large = page->w * page->h > kLargePageTexels;
        return entry.image.emplace(Texture::Size(page->w, page->h), texelsOf(*page));
    }

    if (!entry.page) {
        if (entry.arriving.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            lacking = true;
            return clear;
        }
        entry.page = entry.arriving.get();
        if (!entry.page) return entry.image.emplace(Texture::Size(1), &kClearTexel);
        entry.large = entry.page->w * entry.page->h > kLargePageTexels;
    }
    if (!hand(entry)) {
        lacking = true;
        return clear;
    }
    entry.page.reset();
    return *entry.image;
}

bool GlTextures::hand(Entry& entry) {
    const SDL_Surface& page = *entry.page;
    const double texels = static_cast<double>(page.w) * page.h;
    // A step that costs more than a frame's share has a frame of its own.
    if (!entry.image) {
        const double making = kMicrosecondsToMakeTexel * texels;
        if (making > uploadBudget && busy()) return false;
        uploadBudget -= making;
        entry.image.emplace(Texture::Size(page.w, page.h));
    }
    const double filling = kMicrosecondsToFillTexel * texels;
    if (filling > uploadBudget && busy()) return false;
    uploadBudget -= filling;
    entry.image->write(0, std::span(texelsOf(page), page.w * page.h));
    return true;
}

GlImage& GlTextures::imageOf(const Texture* texture) {
    if (!texture) return white;
    Entry& entry = loaded[texture->id()];
    entry.usedThisFrame = true;
    if (entry.image && !entry.page && entry.revision == texture->revision()) return *entry.image;

    entry.revision = texture->revision();
    if (!texture->file().empty()) return fetch(*texture, entry);
    entry.scratch = texture->ink().empty();
    if (entry.scratch) {
        if (!entry.image) entry.image.emplace(texture->size());
        return *entry.image;
    }
    if (!entry.image) entry.image.emplace(texture->size(), GlImage::Kind::Ink);
    entry.image->write(texture->ink());
    return *entry.image;
}

void GlTextures::endFrame(int scene) {
    const bool newPlace = std::exchange(sceneBefore, scene) != scene && lacking;
    lacking = false;
    uploadBudget = kUploadMicrosecondsPerFrame;
    std::erase_if(loaded, [&](const auto& item) {
        const Entry& entry = item.second;
        return !entry.usedThisFrame && (entry.scratch || (newPlace && entry.large) || entry.lastScene < scene - 1);
    });
    for (auto& [id, entry] : loaded)
        if (std::exchange(entry.usedThisFrame, false)) entry.lastScene = scene;
}

} // namespace host
