/*
 * Two libraries read the same font file: SDL_ttf renders letters into pixels, and HarfBuzz
 * measures them in ems. `TrueTypeFace` joins them behind the engine's interface, with widths,
 * kerning and capital height from `Measure`, and pictures from `draw`, which renders a letter,
 * works out where the pen stood and trims the empty border. Drawing and measuring both change
 * state that the face keeps, the font's size and the shaping buffer, so calls on one face mustn't
 * overlap.
 */
#include "host/fonts/typeface.h"

#include "host/sdl.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <hb.h>

#include <span>
#include <utility>

namespace host {
namespace {

using engine::Cell;
using engine::ui::GlyphPicture;

/// Any size will do for a font that is only drawn with: each letter sets its own.
constexpr int kOpeningSize = 100;

// SDL_ttf counts its initialisations, so each must be matched by one quit. A copy would quit once
// too often.
struct Library {
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("fonts can't be read: {}", TTF_GetError()));
    }
    ~Library() { TTF_Quit(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

// HarfBuzz objects are counted by reference, and each overload gives up one reference.
struct Shaping {
    void operator()(hb_blob_t* blob) const { hb_blob_destroy(blob); }
    void operator()(hb_face_t* face) const { hb_face_destroy(face); }
    void operator()(hb_font_t* font) const { hb_font_destroy(font); }
    void operator()(hb_buffer_t* buffer) const { hb_buffer_destroy(buffer); }
};
template <class T>
using Shaped = std::unique_ptr<T, Shaping>;

/// Letters as the font's own tables space them, kerning of every kind included, in ems that no size rounds.
class Measure {
public:
    // The blob is let go as soon as the face exists, since the face keeps a reference of its own.
    // The font and `unitsPerEm` are made from `face`, so it must stay declared before them.
    explicit Measure(const std::filesystem::path& file)
        : face(hb_face_create(Shaped<hb_blob_t>(hb_blob_create_from_file(file.c_str())).get(), 0)),
          font(hb_font_create(face.get())), letters(hb_buffer_create()),
          unitsPerEm(static_cast<int>(hb_face_get_upem(face.get()))) {
        // At this scale a position counts the font's own units, so whole numbers lose nothing.
        // With 1000 units to the em, an advance of 600 stays 600 and `inEms` makes it 0.6.
        hb_font_set_scale(font.get(), unitsPerEm, unitsPerEm);
    }

    bool has(char32_t letter) const {
        hb_codepoint_t glyph = 0;
        return hb_font_get_nominal_glyph(font.get(), letter, &glyph);
    }

    /// Of the letter's ink above the baseline.
    float top(char32_t letter) const {
        hb_codepoint_t glyph = 0;
        hb_glyph_extents_t extents{};
        // A letter that the font lacks leaves glyph 0, the font's sign for a missing letter, and
        // that is what gets measured.
        hb_font_get_nominal_glyph(font.get(), letter, &glyph);
        hb_font_get_glyph_extents(font.get(), glyph, &extents);
        return inEms(extents.y_bearing);
    }

    float width(std::u32string_view text) {
        // Shaping replaces the letters in the buffer with glyphs, so it must be emptied before
        // each use.
        hb_buffer_clear_contents(letters.get());
        const int length = static_cast<int>(text.size());
        hb_buffer_add_utf32(letters.get(), reinterpret_cast<const std::uint32_t*>(text.data()), length, 0, length);
        // Shaping needs a direction, and this takes it and the script from the text itself.
        hb_buffer_guess_segment_properties(letters.get());
        hb_shape(font.get(), letters.get(), nullptr, 0);
        unsigned count = 0;
        const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(letters.get(), &count);
        hb_position_t sum = 0;
        // The count is of glyphs, which can differ from that of letters, as where two join in a
        // ligature.
        for (const hb_glyph_position_t& position : std::span(positions, count)) sum += position.x_advance;
        return inEms(sum);
    }

private:
    float inEms(hb_position_t units) const { return static_cast<float>(units) / static_cast<float>(unitsPerEm); }

    Shaped<hb_face_t> face;
    Shaped<hb_font_t> font;
    Shaped<hb_buffer_t> letters;
    int unitsPerEm;
};

/// The part of a rendered letter that has ink. The pen stood at `pen`, counted from the top left.
GlyphPicture trim(const SDL_Surface& surface, Cell pen) {
    const auto coverageAt = [&](int x, int y) {
        // Rows may be padded, so a row starts at a multiple of the pitch, not of the width.
        return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
    };
    // The bounds start inside out, so that the first pixel with ink sets both. With no ink, as for
    // a space, `high` stays at -1 and the picture is empty.
    Cell low{surface.w, surface.h};
    Cell high{-1};
    for (int y = 0; y < surface.h; ++y) {
        for (int x = 0; x < surface.w; ++x) {
            if (coverageAt(x, y) == 0) continue;
            low = glm::min(low, Cell(x, y));
            high = glm::max(high, Cell(x, y));
        }
    }
    if (high.x < 0) return {};

    // The vertical offset counts upwards from the baseline. Ink from (2, 5) to (8, 14) with the
    // pen at (0, 12) gives a size of 7x10 and an offset of (2, 7).
    GlyphPicture picture{.size = high - low + 1, .offset = {low.x - pen.x, pen.y - low.y}};
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) picture.coverage.push_back(coverageAt(x, y));
    return picture;
}

class TrueTypeFace final : public engine::ui::Typeface {
public:
    explicit TrueTypeFace(const std::filesystem::path& file) : drawing(open(file)), measure(file) {}

    bool has(char32_t letter) override { return measure.has(letter); }
    float advance(char32_t letter) override { return measure.width({&letter, 1}); }

    // The drawing library's own kerning query knows only the oldest kind of table.
    float kerning(char32_t left, char32_t right) override {
        // What the pair's width differs by from the two alone: 1.25 for a pair of 0.70 and 0.68
        // gives -0.13, which draws them together.
        return measure.width(std::u32string{left, right}) - advance(left) - advance(right);
    }

    float capitalHeight() override { return measure.top(U'H'); }

    GlyphPicture draw(char32_t letter, int pixelsPerEm) override {
        // Setting a size makes SDL_ttf drop the glyphs it has cached, so it is done only when the
        // size changes.
        if (std::exchange(drawingSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(drawing.get(), pixelsPerEm);
        // In this mode a pixel's palette index is its coverage.
        const SdlSurface surface(TTF_RenderGlyph32_Shaded(drawing.get(), letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
                                 SDL_FreeSurface);
        if (!surface) return {};
        const Ink ink = inkOf(drawing.get(), letter);
        // Ink that starts left of the pen moves the pen right within the image: a left of -3 puts
        // it in column 3, a left of 2 in column 0. The baseline lies the font's ascent below the
        // top, or further down for a letter that rises above that.
        return trim(*surface, {std::max(-ink.left, 0), std::max(TTF_FontAscent(drawing.get()), ink.top)});
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    struct Ink {
        int left = 0;
        int top = 0;
    };

    static Handle open(const std::filesystem::path& file) {
        Handle font(TTF_OpenFont(file.c_str(), kOpeningSize), TTF_CloseFont);
        if (!font)
            throw std::runtime_error(fmt::format("the font {} can't be read: {}", file.string(), TTF_GetError()));
        // Light hinting fits letters to the pixel grid only vertically, which keeps their widths
        // close to the unhinted ones that `Measure` gives.
        TTF_SetFontHinting(font.get(), TTF_HINTING_LIGHT);
        return font;
    }

    static Ink inkOf(TTF_Font* font, char32_t letter) {
        Ink ink;
        TTF_GlyphMetrics32(font, letter, &ink.left, nullptr, nullptr, &ink.top, nullptr);
        return ink;
    }

    // Declared before `drawing`, so that SDL_ttf is running before the font is opened and shuts
    // down only after it is closed.
    Library library;
    Handle drawing;
    int drawingSize = kOpeningSize;
    Measure measure;
};

} // namespace

std::unique_ptr<engine::ui::Typeface> openTypeface(const std::filesystem::path& file) {
    return std::make_unique<TrueTypeFace>(file);
}

} // namespace host
