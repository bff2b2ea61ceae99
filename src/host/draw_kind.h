#pragma once

#include "host/gl_textures.h"

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

/// A draw as the driver tells draws apart, building fresh code for each kind the first time it meets it. The software
/// driver spends 40 to 80 ms on each, and can only take that code from its cache on disk if something has built it
/// there before. Textures of one format and filter that are alike in whether each side is a power of two are alike to
/// it.
struct DrawKind {
    enum class Surface { Screen, Image };
    struct Read {
        GlImage::Kind kind = GlImage::Kind::Colour;
        /// 1x1 for a single texel, which is read without filtering; otherwise 2 for a side that is a power of two and
        /// 3 for one that isn't.
        int wide = 1;
        int high = 1;

        engine::Texture::Size shape() const { return {wide, high}; }
        auto operator<=>(const Read&) const = default;
    };

    /// The file that lists the kinds that the game draws, a line each as `describe` writes them.
    static constexpr const char* kList = "shaders/draw-kinds";

    /// As `kList` has them. A line that can't be read is logged and left out.
    static std::vector<DrawKind> listed();
    /// Of a texture that size.
    static Read read(GlImage::Kind kind, engine::Texture::Size size);
    /// A line as `describe` writes it, or nothing for one that isn't.
    static std::optional<DrawKind> parse(std::string_view line);
    /// "draw water blended screen colour:3x3"
    std::string describe() const;

    std::string shader;
    bool blended = false;
    /// What the shader reads, unit by unit.
    std::vector<Read> reads;
    Surface into = Surface::Screen;

    auto operator<=>(const DrawKind&) const = default;
};

} // namespace host
