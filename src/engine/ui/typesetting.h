#pragma once

#include "engine/ui/alignment.h"
#include "engine/ui/font.h"

#include <limits>
#include <string>

namespace engine::ui {

inline constexpr float kEndless = std::numeric_limits<float>::infinity();

/// Each byte that is no part of a sound sequence becomes the replacement mark.
std::u32string decodeUtf8(std::string_view bytes);

/// How words are set. Sizes are canvas units to the em; spacings are added, in hundredths of an em.
struct TextStyle {
    const Font* font = nullptr;
    float fontSize = 18;
    /// Takes the largest size from `minFontSize` to `maxFontSize` at which the words fit.
    bool autoSize = false;
    float minFontSize = 10;
    /// 0 for `fontSize`.
    float maxFontSize = 0;
    float lineSpacing = 0;
    float wordSpacing = 0;
    float characterSpacing = 0;
    Alignment align = Alignment::Centre;
    bool wrap = true;

    bool operator==(const TextStyle&) const = default;
};

/// Words set into a box.
struct SetText {
    struct Letter {
        char32_t code;
        /// On the baseline, from the box's top-left corner with y upwards.
        Vec2 pen;
    };

    std::vector<Letter> letters;
    float fontSize = 0;
    int lines = 0;
    Vec2 size{0};
    /// It is larger than the box, or a word had to be broken.
    bool overflows = false;
};

/// Either side of the box may be `kEndless`.
SetText typeset(std::string_view words, const TextStyle& style, Vec2 box);

} // namespace engine::ui
