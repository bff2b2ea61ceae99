#include "core/data/text_box_setting.h"

void TextBoxSetting::describe(engine::Type<TextBoxSetting>& type) {
    type.field("lanKey", &TextBoxSetting::lanKey)
        .field("lanName", &TextBoxSetting::lanName)
        .field("applySystemLanguages", &TextBoxSetting::applySystemLanguages)
        .field("maxFontSize", &TextBoxSetting::maxFontSize)
        .field("minFontSize", &TextBoxSetting::minFontSize)
        .field("lineSpacing", &TextBoxSetting::lineSpacing)
        .field("wordSpacing", &TextBoxSetting::wordSpacing)
        .field("characterSpacing", &TextBoxSetting::characterSpacing);
}
