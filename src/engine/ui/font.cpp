#include "engine/ui/font.h"

#include "engine/data/assets.h"
#include "engine/ui/interface.h"

namespace engine::ui {

Font Font::load(const std::string& name) {
    const std::filesystem::path file = assets().locate("fonts/" + name + ".ttf");
    if (!interface().openTypeface) throw MissingAsset("the font '" + name + "' is wanted, but the host reads no fonts");
    Font font;
    font.face = interface().openTypeface(file);
    font.capitals = font.face->capitalHeight();
    return font;
}

char32_t Font::shown(char32_t letter) const {
    return face->has(letter) ? letter : face->has(kReplacement) ? kReplacement : U'?';
}

float Font::advance(char32_t letter) const {
    const auto [known, isNew] = advances.try_emplace(letter);
    if (isNew) known->second = face->advance(shown(letter));
    return known->second;
}

float Font::kerning(char32_t left, char32_t right) const {
    // The left letter fills the upper 32 bits, so the pair (1, 2) never shares a key with (2, 1).
    const auto [known, isNew] = kernings.try_emplace(std::uint64_t{left} << 32 | right);
    if (isNew) known->second = face->kerning(shown(left), shown(right));
    return known->second;
}

} // namespace engine::ui
