#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

namespace engine::ui {

/// One letter drawn at one size.
struct GlyphPicture {
    Cell size{0};
    /// Of the top-left corner from the pen on the baseline, in pixels with y upwards.
    Cell offset{0};
    /// A byte for each pixel, from the top row down.
    std::vector<std::uint8_t> coverage;
};

/// A font file, as the host reads it. Lengths are in ems, so that a text is laid out the same at every window size.
class Typeface {
public:
    virtual ~Typeface() = default;

    virtual bool has(char32_t letter) = 0;
    virtual float advance(char32_t letter) = 0;
    virtual float kerning(char32_t left, char32_t right) = 0;
    virtual float capitalHeight() = 0;
    virtual GlyphPicture draw(char32_t letter, int pixelsPerEm) = 0;
};

/// Throws when the file is no font.
using TypefaceOpener = std::function<std::unique_ptr<Typeface>(const std::filesystem::path& file)>;

} // namespace engine::ui
