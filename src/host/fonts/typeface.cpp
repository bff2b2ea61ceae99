#include "host/fonts/typeface.h"

#include "host/sdl.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <utility>

namespace host {
namespace {

using engine::Cell;
using engine::ui::GlyphPicture;

/// Pixels to the em at which letters are measured: so many that rounding is lost in it.
constexpr int kMeasuringSize = 2000;

struct Library {
    Library() {
        if (TTF_Init() != 0) throw std::runtime_error(fmt::format("fonts can't be read: {}", TTF_GetError()));
    }
    ~Library() { TTF_Quit(); }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
};

std::string toUtf8(std::u32string_view letters) {
    return std::filesystem::path(letters).string();
}

/// The part of a rendered letter that has ink. The pen stood at `pen`, counted from the top left.
GlyphPicture trim(const SDL_Surface& surface, Cell pen) {
    const auto coverageAt = [&](int x, int y) {
        return static_cast<const std::uint8_t*>(surface.pixels)[y * surface.pitch + x];
    };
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

    GlyphPicture picture{.size = high - low + 1, .offset = {low.x - pen.x, pen.y - low.y}};
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) picture.coverage.push_back(coverageAt(x, y));
    return picture;
}

class TrueTypeFace final : public engine::ui::Typeface {
public:
    explicit TrueTypeFace(const std::filesystem::path& file)
        : measuring(open(file, TTF_HINTING_NONE)), drawing(open(file, TTF_HINTING_LIGHT)) {}

    bool has(char32_t letter) override { return TTF_GlyphIsProvided32(measuring.get(), letter); }
    float advance(char32_t letter) override { return widthOf({&letter, 1}); }

    // The library's own kerning query knows only the oldest kind of table; its shaper knows them all.
    float kerning(char32_t left, char32_t right) override {
        return widthOf(std::u32string{left, right}) - advance(left) - advance(right);
    }

    float capitalHeight() override { return static_cast<float>(inkOf(measuring.get(), U'H').top) / kMeasuringSize; }

    GlyphPicture draw(char32_t letter, int pixelsPerEm) override {
        if (std::exchange(drawingSize, pixelsPerEm) != pixelsPerEm) TTF_SetFontSize(drawing.get(), pixelsPerEm);
        // In this mode a pixel's palette index is its coverage.
        const SdlSurface surface(TTF_RenderGlyph32_Shaded(drawing.get(), letter, {255, 255, 255, 255}, {0, 0, 0, 255}),
                                 SDL_FreeSurface);
        if (!surface) return {};
        const Ink ink = inkOf(drawing.get(), letter);
        return trim(*surface, {std::max(-ink.left, 0), std::max(TTF_FontAscent(drawing.get()), ink.top)});
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    struct Ink {
        int left = 0;
        int top = 0;
    };

    static Handle open(const std::filesystem::path& file, int hinting) {
        Handle font(TTF_OpenFont(file.c_str(), kMeasuringSize), TTF_CloseFont);
        if (!font)
            throw std::runtime_error(fmt::format("the font {} can't be read: {}", file.string(), TTF_GetError()));
        TTF_SetFontHinting(font.get(), hinting);
        return font;
    }

    static Ink inkOf(TTF_Font* font, char32_t letter) {
        Ink ink;
        TTF_GlyphMetrics32(font, letter, &ink.left, nullptr, nullptr, &ink.top, nullptr);
        return ink;
    }

    /// Measured between two bars, so that ink which overhangs the ends doesn't count.
    float widthOf(std::u32string_view letters) const {
        int with = 0;
        int without = 0;
        TTF_SizeUTF8(measuring.get(), ("|" + toUtf8(letters) + "|").c_str(), &with, nullptr);
        TTF_SizeUTF8(measuring.get(), "||", &without, nullptr);
        return static_cast<float>(with - without) / kMeasuringSize;
    }

    Library library;
    Handle measuring;
    Handle drawing;
    int drawingSize = kMeasuringSize;
};

} // namespace

std::unique_ptr<engine::ui::Typeface> openTypeface(const std::filesystem::path& file) {
    return std::make_unique<TrueTypeFace>(file);
}

} // namespace host
