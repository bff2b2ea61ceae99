/*
 * Packs drawn letters into rows on square texture pages. glyph() looks a letter up by font, size
 * and character; a miss goes through add(), which gets its place from reserve(). tidy() empties
 * the map and the pages together, so a Glyph reference must not be kept across it.
 */
#include "engine/ui/glyph_atlas.h"

#include <algorithm>
#include <utility>

namespace engine::ui {
namespace {

constexpr int kPageSize = 1024;
constexpr std::size_t kMostPages = 4;
/// Clear texels around each letter, so that its edge is smooth when it is scaled.
constexpr int kMargin = 1;

} // namespace

const GlyphAtlas::Glyph& GlyphAtlas::glyph(const Font& font, char32_t letter, int pixelsPerEm) {
    const auto [known, isNew] = glyphs.try_emplace({&font, pixelsPerEm, letter});
    if (isNew) known->second = add(font.draw(letter, pixelsPerEm));
    return known->second;
}

void GlyphAtlas::tidy() {
    // Pages count from 0, so this is passed once a fifth page has been begun.
    if (page < kMostPages) return;
    glyphs.clear();
    for (Texture& used : pages) std::ranges::fill(used.edit(), 0);
    page = 0;
    next = Cell(0);
    rowHeight = 0;
}

GlyphAtlas::Glyph GlyphAtlas::add(const GlyphPicture& picture) {
    const Cell size = picture.size + 2 * kMargin;
    // The empty glyph is cached like the others, so a blank or oversized letter is drawn only
    // once.
    if (picture.coverage.empty() || size.x > kPageSize || size.y > kPageSize) return {};
    const Cell corner = reserve(size);

    std::vector<Texture::Ink>& ink = pages[page].edit();
    for (int y = 0; y < picture.size.y; ++y)
        std::ranges::copy(std::span(picture.coverage).subspan(y * picture.size.x, picture.size.x),
                          ink.begin() + (corner.y + kMargin + y) * kPageSize + corner.x + kMargin);

    const Cell low = picture.offset - Cell(0, picture.size.y) - kMargin;
    return {&pages[page], Rect::between(low, low + size),
            Rect::between(Vec2(corner) / Vec2(kPageSize), Vec2(corner + size) / Vec2(kPageSize))};
}

Cell GlyphAtlas::reserve(Cell size) {
    // A full row gives way to the next, as far down as its tallest letter.
    if (next.x + size.x > kPageSize) next = {0, next.y + std::exchange(rowHeight, 0)};
    if (next.y + size.y > kPageSize) {
        ++page;
        next = Cell(0);
        rowHeight = 0;
    }
    // A deque leaves its earlier pages in place when it grows, so the page pointers in the glyphs
    // stay valid.
    if (page == pages.size()) pages.push_back(Texture::inMemory(Cell(kPageSize)));
    rowHeight = std::max(rowHeight, size.y);
    return std::exchange(next, next + Cell(size.x, 0));
}

} // namespace engine::ui
