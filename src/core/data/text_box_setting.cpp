/*
 * Binds one language's text style to its data names and applies it to texts. Font and size are
 * applied only where they are set.
 */
#include "core/data/text_box_setting.h"

#include "engine/ui/text.h"

void TextBoxSetting::describe(engine::Type<TextBoxSetting>& type) {
    type.field("lanKey", &TextBoxSetting::lanKey)
        .field("lanName", &TextBoxSetting::lanName)
        .field("applySystemLanguages", &TextBoxSetting::applySystemLanguages)
        .field("font", &TextBoxSetting::font)
        .field("maxFontSize", &TextBoxSetting::maxFontSize)
        .field("minFontSize", &TextBoxSetting::minFontSize)
        .field("lineSpacing", &TextBoxSetting::lineSpacing)
        .field("wordSpacing", &TextBoxSetting::wordSpacing)
        .field("characterSpacing", &TextBoxSetting::characterSpacing)
        .field("decimalMark", &TextBoxSetting::decimalMark);
}

void TextBoxSetting::InitText(engine::ui::Text& text, bool updateFontSize) const {
    if (font) text.font = font;
    // Sizes start at -1 for unset, so the text then keeps its own.
    if (updateFontSize && maxFontSize > 0) {
        text.fontSize = text.maxFontSize = maxFontSize;
        // Needs a real range: 20 to 40 turns automatic sizing on, while a minimum of -1 or 40
        // leaves `autoSize` as it was.
        if (minFontSize >= 0 && maxFontSize > minFontSize) {
            text.autoSize = true;
            text.minFontSize = minFontSize;
        }
    }
    // Spacing has no unset value, so a default of 0 replaces the text's own.
    text.lineSpacing = lineSpacing;
    text.wordSpacing = wordSpacing;
    text.characterSpacing = characterSpacing;
}
