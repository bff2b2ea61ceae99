#pragma once

#include "engine/ui/typeface.h"

#include <unordered_map>

namespace engine::ui {

/// The asset `fonts/<name>.ttf`. It remembers what it has asked its typeface.
class Font {
public:
    static constexpr char32_t kReplacement = U'\uFFFD';
    /// The host's font library serves one thread.
    static constexpr bool kMadeOnMainThread = true;

    static Font load(const std::string& name);

    float advance(char32_t letter) const;
    float kerning(char32_t left, char32_t right) const;
    float capitalHeight() const { return capitals; }
    GlyphPicture draw(char32_t letter, int pixelsPerEm) const { return face->draw(shown(letter), pixelsPerEm); }

private:
    /// The letter, or the mark that stands for those the font lacks.
    char32_t shown(char32_t letter) const;

    std::unique_ptr<Typeface> face;
    float capitals = 0;
    mutable std::unordered_map<char32_t, float> advances;
    mutable std::unordered_map<std::uint64_t, float> kernings;
};

} // namespace engine::ui
