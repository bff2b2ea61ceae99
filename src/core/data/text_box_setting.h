#pragma once

#include "engine/data/type.h"

/// How the texts of one language are set.
class TextBoxSetting {
public:
    static void describe(engine::Type<TextBoxSetting>& type);

    const std::string& LanKey() const { return lanKey; }
    const std::string& LanName() const { return lanName; }
    /// The system languages for which this one is chosen at the first start.
    const std::vector<std::string>& ApplySystemLanguages() const { return applySystemLanguages; }
    float MaxFontSize() const { return maxFontSize; }
    float MinFontSize() const { return minFontSize; }
    float LineSpacing() const { return lineSpacing; }
    float WordSpacing() const { return wordSpacing; }
    float CharacterSpacing() const { return characterSpacing; }

private:
    std::string lanKey;
    std::string lanName;
    std::vector<std::string> applySystemLanguages;
    float maxFontSize = -1;
    float minFontSize = -1;
    float lineSpacing = 0;
    float wordSpacing = 0;
    float characterSpacing = 0;
};
