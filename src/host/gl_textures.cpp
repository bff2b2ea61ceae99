#include "host/gl_textures.h"

#include "engine/base/log.h"

#include <GLES2/gl2ext.h>

#include <span>
#include <string_view>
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
/// How much of a page may wait to be handed to OpenGL. It is held beside the page's texture, for each of the pages
/// that a change of scene reads at once, so it is kept to about what a frame takes.
constexpr std::size_t kBytesAhead = 1 << 20;

GLenum colourFormat() {
    return GlImage::order() == PageStream::Order::Bgra ? GL_BGRA_EXT : GL_RGBA;
}

} // namespace

PageStream::Order GlImage::order() {
    static const PageStream::Order offered = [] {
        GLint count = 0;
        glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint index = 0; index < count; ++index) {
            const auto* name = reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, index));
            if (name && std::string_view(name) == "GL_EXT_texture_format_BGRA8888") return PageStream::Order::Bgra;
        }
        return PageStream::Order::Rgba;
    }();
    return offered;
}

GlImage::GlImage(Texture::Size size, const Texture::Texel* texels) : GlImage(size, Kind::Colour) {
    if (texels) write(0, std::span(texels, static_cast<std::size_t>(size.x) * size.y));
}

GlImage::GlImage(Texture::Size size, Kind kind) : extent(size), holds(kind) {
    glGenTextures(1, &name);
    bind(kSpareUnit);
    if (kind == Kind::Colour) {
        const GLenum format = colourFormat();
        // The blue-first format has no sized name.
        glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format == GL_RGBA ? GL_RGBA8 : format), size.x, size.y, 0,
                     format, GL_UNSIGNED_BYTE, nullptr);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, size.x, size.y, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
        // Every shader then reads it as premultiplied white.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    // A single texel reads the same either way, and the software driver fills a screen from it faster, as at a fade,
    // when it needn't weigh neighbours.
    const GLint filter = size == Texture::Size(1) ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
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
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow, extent.x, static_cast<int>(texels.size()) / extent.x, colourFormat(),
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
    // A frame without a limit is one that the player is waiting on, so its pages are read whole at once.
    const bool unlimited = uploadBudget == std::numeric_limits<double>::infinity();
    if (!entry.page)
        entry.page =
            std::make_unique<PageStream>(texture.file(), streams, unlimited ? SIZE_MAX : kBytesAhead, GlImage::order());
    if (!hand(entry)) {
        if (!entry.page->failed()) {
            lacking = true;
            return clear;
        }
        entry.image.emplace(Texture::Size(1), &kClearTexel);
    }
    entry.page.reset();
    return *entry.image;
}

bool GlTextures::hand(Entry& entry) {
    PageStream& page = *entry.page;
    const Texture::Size size = page.size();
    if (size.x == 0) return false;
    // A step that costs more than a frame's share has a frame of its own.
    if (!entry.image) {
        const double making = kMicrosecondsToMakeTexel * size.x * size.y;
        if (making > uploadBudget && busy()) return false;
        uploadBudget -= making;
        entry.large = size.x * size.y > kLargePageTexels;
        entry.image.emplace(size);
    }
    while (!page.finished()) {
        if (busy() && uploadBudget <= 0) return false;
        std::optional<PageStream::Strip> strip = page.take();
        if (!strip) return false;
        uploadBudget -= kMicrosecondsToFillTexel * static_cast<double>(strip->texels.size());
        entry.image->write(strip->firstRow, strip->texels);
    }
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

bool GlTextures::endFrame(int scene) {
    const bool newPlace = std::exchange(sceneBefore, scene) != scene && lacking;
    lacking = false;
    uploadBudget = kUploadMicrosecondsPerFrame;
    bool pageFreed = false;
    std::erase_if(loaded, [&](const auto& item) {
        const Entry& entry = item.second;
        const bool idle =
            !entry.usedThisFrame && (entry.scratch || (newPlace && entry.large) || entry.lastScene < scene - 1);
        pageFreed = pageFreed || (idle && !entry.scratch);
        return idle;
    });
    for (auto& [id, entry] : loaded)
        if (std::exchange(entry.usedThisFrame, false)) entry.lastScene = scene;
    return pageFreed;
}

} // namespace host
