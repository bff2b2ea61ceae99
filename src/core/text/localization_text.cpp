/*
 * Binds a label to a text key: the text is looked up, its placeholders are filled and the result
 * goes to the text component.
 */
#include "core/text/localization_text.h"

#include "core/text/text_files.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"

void LocalizationText::describe(engine::Type<LocalizationText>& type) {
    type.field("textKey", &LocalizationText::textKey)
        .field("textComponent", &LocalizationText::textComponent)
        .field("updateFontSize", &LocalizationText::updateFontSize)
        .field("overrideEngFont", &LocalizationText::overrideEngFont);
}

void LocalizationText::prepare() {
    // The flag is set before the work because SetKey below calls prepare again; otherwise the two
    // would call each other without end.
    if (std::exchange(prepared, true)) return;
    if (!textComponent) textComponent = get<engine::ui::Text>();
    if (!textComponent) return;
    // In the default language the component keeps its own style unless overrideEngFont is set.
    if (DataLoader::usingFileLan != DataLoader::DEFAULT_LANGUAGE_KEY || overrideEngFont)
        DataLoader::getCurrentTextBoxSetting().InitText(*textComponent, updateFontSize);
    SetKey(textKey);
}

void LocalizationText::SetKey(const std::string& key) {
    if (key.empty()) return;
    // On first use this shows the label's own textKey, which the key given here then replaces.
    prepare();
    localizedText = TextLoader::getText(key);
    show();
}

void LocalizationText::show() {
    if (!localizedText.empty()) SetText(fillPlaceholders(localizedText, values));
}

void LocalizationText::SetText(const std::string& text) {
    prepare();
    if (textComponent) textComponent->text = text;
}

std::string LocalizationText::GetText() {
    prepare();
    return textComponent ? textComponent->text : "";
}
