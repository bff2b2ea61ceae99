#pragma once

#include "engine/graphics/texture.h"
#include "engine/ui/font.h"

#include <deque>
#include <map>

namespace engine::ui {

/// The letters drawn so far, each at the very size in pixels at which it shows.
class GlyphAtlas {
public:
    static constexpr int kLargestSize = 400;

    struct Glyph {
        /// None for a letter without ink.
        const Texture* page = nullptr;
        /// In texels from the pen, y up.
        Rect area;
        Rect uv;
    };

    const Glyph& glyph(const Font& font, char32_t letter, int pixelsPerEm);
    /// Between frames: starts afresh once resizing the window has left too many sizes behind.
    void tidy();

private:
    Glyph add(const GlyphPicture& picture);
    Cell reserve(Cell size);

    std::map<std::tuple<const Font*, int, char32_t>, Glyph> glyphs;
    std::deque<Texture> pages;
    /// The page being filled, row by row.
    std::size_t page = 0;
    Cell next{0};
    int rowHeight = 0;
};

} // namespace engine::ui
