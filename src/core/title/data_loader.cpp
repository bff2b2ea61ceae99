#include "core/title/data_loader.h"

#include "core/text/text_loader.h"
#include "engine/storage/preferences.h"
#include "services/achievements/achievement_manager.h"

const engine::RunState DataLoader::kRunState{usingFileLan, textBoxSettings};

void DataLoader::changeLan(const std::string& key, bool updateText) {
    usingFileLan = key;
    engine::prefs().setString(kLanguagePref, key);
    if (!updateText) return;
    TextLoader::LoadText(true);
    AchievementManager::updateAchievemenLocaliztion();
}

void DataLoader::offerLanguages(const std::vector<TextBoxSetting>& styles) {
    textBoxSettings.clear();
    for (const TextBoxSetting& style : styles)
        if (!style.LanKey().empty() && !findTextBoxSetting(style.LanKey())) textBoxSettings.push_back(&style);
}

const TextBoxSetting* DataLoader::findTextBoxSetting(std::string_view key) {
    const auto found = std::ranges::find(textBoxSettings, key, &TextBoxSetting::LanKey);
    return found == textBoxSettings.end() ? nullptr : *found;
}

const TextBoxSetting& DataLoader::getCurrentTextBoxSetting() {
    static const TextBoxSetting kPlain;
    const TextBoxSetting* const style = findTextBoxSetting(usingFileLan);
    return style ? *style : kPlain;
}
