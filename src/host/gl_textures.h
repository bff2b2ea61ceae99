#pragma once

#include "engine/graphics/texture.h"
#include "host/page_stream.h"

#include <GLES3/gl3.h>

#include <array>
#include <limits>
#include <map>
#include <optional>
#include <span>

namespace host {

/// An OpenGL texture of colours multiplied by their alpha, which can also be drawn into; or one of white ink, which
/// reads as white multiplied by the ink.
class GlImage {
public:
    enum class Kind { Colour, Ink };

    /// The order of a colour image's channels: blue first where the driver offers it, since the software driver
    /// paints plain sprites several times faster from such textures and into such targets.
    static PageStream::Order order();

    /// Without texels, what it holds is undefined. They are in `order()`.
    explicit GlImage(engine::Texture::Size size, const engine::Texture::Texel* texels = nullptr);
    GlImage(engine::Texture::Size size, Kind kind);
    ~GlImage();
    GlImage(const GlImage&) = delete;
    GlImage& operator=(const GlImage&) = delete;

    engine::Texture::Size size() const { return extent; }
    Kind kind() const { return holds; }
    void bind(int unit) const;
    /// Overwrites whole rows, from `firstRow` on, with texels in `order()`.
    void write(int firstRow, std::span<const engine::Texture::Texel> texels);
    /// Overwrites the whole of an image of ink.
    void write(std::span<const engine::Texture::Ink> ink);
    /// Making it, at the first call, binds it.
    GLuint framebuffer();

private:
    engine::Texture::Size extent;
    Kind holds;
    GLuint name = 0;
    GLuint target = 0;
};

/// The engine's textures as OpenGL holds them. Each is loaded when it is first drawn.
class GlTextures {
public:
    /// With `streaming`, files are read on other threads, and show nothing until they have arrived.
    explicit GlTextures(bool streaming) : streams(streaming) {}

    /// A file that can't be read is logged once, and shows nothing. No texture is plain white.
    GlImage& imageOf(const engine::Texture* texture);
    /// Call after each frame. Frees what neither this scene nor the one before has used, and idle render targets.
    /// A scene that must wait for files is a new place, so the large pages of the one before make room at once.
    /// Gives whether a page read from a file was let go.
    bool endFrame(int scene);
    /// This frame has lacked a texture that is still on its way.
    bool waiting() const { return lacking; }
    bool streaming() const { return streams; }
    /// Hands no page to OpenGL until the frame ends.
    void holdUploads() { uploadBudget = 0; }
    /// Hands over every page that has arrived, however long it takes, until the frame ends.
    void liftUploadLimit() { uploadBudget = std::numeric_limits<double>::infinity(); }
    /// This frame has handed pages to OpenGL, or was kept from it, and has little time left for painting.
    bool busy() const { return uploadBudget < kUploadMicrosecondsPerFrame; }
    std::size_t count() const { return loaded.size(); }

private:
    struct Entry {
        /// On its way, and not yet wholly handed to OpenGL.
        std::unique_ptr<PageStream> page;
        std::optional<GlImage> image;
        int revision = 0;
        /// Nothing in it is worth keeping from one frame to the next.
        bool scratch = false;
        /// A backdrop's or a boss's page. Smaller ones serve in many places, and would only have to be read again.
        bool large = false;
        bool usedThisFrame = false;
        int lastScene = 0;
    };

    GlImage& fetch(const engine::Texture& texture, Entry& entry);
    /// Hands the page over as far as it has been read and this frame allows, and gives whether all of it is in.
    bool hand(Entry& entry);

    /// What a frame may spend on handing pages to OpenGL.
    static constexpr double kUploadMicrosecondsPerFrame = 6000;

    // Alike in either order.
    static constexpr engine::Texture::Texel kWhiteTexel{UINT8_MAX};
    static constexpr engine::Texture::Texel kClearTexel{0};
    /// What stands in for a page on its way. Like most pages, neither of its sides is a power of two, so the driver
    /// builds its code for the scene's draws of them while they are still being read.
    static constexpr engine::Texture::Size kStandInSize{3};
    static constexpr std::array<engine::Texture::Texel, kStandInSize.x * kStandInSize.y> kClearTexels{};
    GlImage white{{1, 1}, &kWhiteTexel};
    GlImage clear{kStandInSize, kClearTexels.data()};
    bool streams;
    int sceneBefore = -1;
    bool lacking = false;
    double uploadBudget = kUploadMicrosecondsPerFrame;
    std::map<std::uint64_t, Entry> loaded;
};

} // namespace host
