#pragma once

#include "engine/data/type.h"

namespace engine::ui {
class Font;
class Text;
} // namespace engine::ui

/// How the texts of one language are set.
class TextBoxSetting {
public:
    static void describe(engine::Type<TextBoxSetting>& type);

    const std::string& LanKey() const { return lanKey; }
    const std::string& LanName() const { return lanName; }
    /// The system languages for which this one is chosen at the first start.
    const std::vector<std::string>& ApplySystemLanguages() const { return applySystemLanguages; }
    const engine::ui::Font* Font() const { return font; }
    float MaxFontSize() const { return maxFontSize; }
    float MinFontSize() const { return minFontSize; }
    float LineSpacing() const { return lineSpacing; }
    float WordSpacing() const { return wordSpacing; }
    float CharacterSpacing() const { return characterSpacing; }
    /// What stands between a number's whole part and its fraction.
    const std::string& DecimalMark() const { return decimalMark; }

    /// Gives a text this style; its size only with `updateFontSize`.
    void InitText(engine::ui::Text& text, bool updateFontSize) const;

private:
    std::string lanKey;
    std::string lanName;
    std::vector<std::string> applySystemLanguages;
    const engine::ui::Font* font = nullptr;
    float maxFontSize = -1;
    float minFontSize = -1;
    float lineSpacing = 0;
    float wordSpacing = 0;
    float characterSpacing = 0;
    std::string decimalMark = ".";
};
