/*
 * Decodes UTF-8, breaks the letters into lines, shrinks the font while they overflow, and then
 * gives each visible letter its pen. Lines are measured in ems, so the box's width is divided by
 * the font size before breaking. `typeset` runs `measure` once for each size it tries and places
 * letters only for the last. The lines are views into the decoded string, which has to outlive
 * them.
 */
#include "engine/ui/typesetting.h"

#include <algorithm>
#include <bit>

namespace engine::ui {
namespace {

// In ems.
constexpr float kLineHeight = 1.15f;
constexpr float kLinePitch = 1.3f;
constexpr float kSpacingUnit = 0.01f;
// In canvas units.
constexpr float kSizeStep = 0.5f;
// Without it, rounding could wrap or overflow a text in a box of exactly its own measured size.
constexpr float kSlack = 0.01f;

struct Line {
    std::u32string_view letters;
    /// In ems.
    float width;
};

struct Lines {
    std::vector<Line> all;
    bool brokeWord = false;
};

/// From the end of the letter before `i` to the start of the letter at it.
float gapBefore(std::u32string_view line, std::size_t i, const TextStyle& style) {
    return i == 0 ? 0 : style.font->kerning(line[i - 1], line[i]) + style.characterSpacing * kSpacingUnit;
}

float widthOf(char32_t letter, const TextStyle& style) {
    return style.font->advance(letter) + (letter == U' ' ? style.wordSpacing * kSpacingUnit : 0);
}

/// Takes as much from the start of `rest` as one line holds.
void takeLine(std::u32string_view& rest, const TextStyle& style, float room, Lines& lines) {
    // `line` is the longest run so far that fits and ends in a letter; `wholeWords` is what it was
    // at the last space. With 0.5 em for each character and room for 3, "one two" reaches 3.5 at
    // its last letter, so "one" is taken and "two" is left.
    Line line{};
    Line wholeWords{};
    float pen = 0;
    std::size_t i = 0;
    for (; i < rest.size() && rest[i] != U'\n'; ++i) {
        pen += gapBefore(rest, i, style) + widthOf(rest[i], style);
        if (rest[i] == U' ') {
            wholeWords = line;
        } else if (pen <= room || line.letters.empty()) {
            // The first letter is taken even when it is too wide, so that each call shortens
            // `rest` and the loop in `measure` ends.
            line = {rest.substr(0, i + 1), pen};
        } else {
            lines.brokeWord |= wholeWords.letters.empty();
            lines.all.push_back(wholeWords.letters.empty() ? line : wholeWords);
            // Spaces at the break are dropped. The letter that didn't fit is no space, so the
            // search always finds something.
            rest.remove_prefix(rest.find_first_not_of(U' ', lines.all.back().letters.size()));
            return;
        }
    }
    lines.all.push_back(line);
    // Steps over the newline as well. An empty line between two newlines counts, but a newline at
    // the very end adds no line.
    rest.remove_prefix(std::min(i + 1, rest.size()));
}

/// Breaks the lines and measures them, but places no letter yet.
SetText measure(std::u32string_view letters, const TextStyle& style, float fontSize, Vec2 box, Lines& lines) {
    lines = {};
    while (!letters.empty()) takeLine(letters, style, style.wrap ? (box.x + kSlack) / fontSize : kEndless, lines);

    SetText text{.fontSize = fontSize, .lines = static_cast<int>(lines.all.size())};
    for (const Line& line : lines.all) text.size.x = std::max(text.size.x, line.width * fontSize);
    // One line's height and a pitch for each further line: three lines at size 20 without extra
    // spacing take (1.15 + 2 * 1.3) * 20 = 75.
    if (text.lines > 0)
        text.size.y = (kLineHeight + (text.lines - 1.f) * (kLinePitch + style.lineSpacing * kSpacingUnit)) * fontSize;
    text.overflows = lines.brokeWord || text.size.x > box.x + kSlack || text.size.y > box.y + kSlack;
    return text;
}

} // namespace

std::u32string decodeUtf8(std::string_view bytes) {
    // The least code that needs each length, so that a longer spelling of a shorter code is
    // refused.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    std::u32string letters;
    while (!bytes.empty()) {
        const auto lead = static_cast<unsigned char>(bytes.front());
        // The leading ones give the length: 0xE2 has three, and the mask then leaves its low four
        // bits. Plain ASCII has none; a stray continuation byte has one.
        const std::size_t length = std::countl_one(lead);
        char32_t code = lead & (0x7F >> length);
        std::size_t taken = 1;
        // Stops at the first byte that doesn't continue the sequence, which then starts the next
        // letter.
        for (; taken < std::min(length, bytes.size()) && (bytes[taken] & 0xC0) == 0x80; ++taken)
            code = code << 6 | (bytes[taken] & 0x3F);

        const bool isLetter = code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
        const bool whole = length >= 2 && length <= 4 && taken == length && code >= kLeastOfLength[length];
        letters += length == 0 || (whole && isLetter) ? code : Font::kReplacement;
        bytes.remove_prefix(taken);
    }
    return letters;
}

SetText typeset(std::string_view words, const TextStyle& style, Vec2 box) {
    const std::u32string letters = decodeUtf8(words);
    const float largest = style.autoSize && style.maxFontSize > 0 ? style.maxFontSize : style.fontSize;
    // At least 1, as `measure` divides by the size. If the words still overflow at the smallest
    // size, `overflows` stays set.
    const float smallest = std::max(style.minFontSize, 1.f);
    Lines lines;
    SetText text = measure(letters, style, largest, box, lines);
    while (style.autoSize && text.overflows && text.fontSize > smallest)
        text = measure(letters, style, std::max(text.fontSize - kSizeStep, smallest), box, lines);

    // An endless side has no space to share out; infinity times a share of 0 would be no number.
    const Vec2 room{box.x == kEndless ? text.size.x : box.x, box.y == kEndless ? text.size.y : box.y};
    const Vec2 share = spareShare(style.align);
    // Capitals stand in the middle of their line, so that a centred label looks centred.
    float baseline = (room.y - text.size.y) * share.y + (kLineHeight + style.font->capitalHeight()) / 2 * text.fontSize;
    for (const Line& line : lines.all) {
        float pen = (room.x - line.width * text.fontSize) * share.x;
        for (std::size_t i = 0; i < line.letters.size(); ++i) {
            // Gaps and widths must add up as in `takeLine`, or the alignment would use a wrong
            // line width.
            pen += gapBefore(line.letters, i, style) * text.fontSize;
            if (line.letters[i] != U' ') text.letters.push_back({line.letters[i], {pen, -baseline}});
            pen += widthOf(line.letters[i], style) * text.fontSize;
        }
        baseline += (kLinePitch + style.lineSpacing * kSpacingUnit) * text.fontSize;
    }
    return text;
}

} // namespace engine::ui
