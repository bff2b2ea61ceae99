/*
 * Chooses the language at the title screen, then sets up texts, achievements and the social
 * service. awake connects the panel and locks the title; start offers the languages and takes the
 * stored one, or else the device's. Once a key is known, LaunchSetupDeferred does the work over
 * several frames and releases the title's lock on the way. The key in use and the styles on offer
 * are static, so labels and the text loader can read them without an instance.
 */
#include "core/title/data_loader.h"

#include "core/game_data.h"
#include "core/root_game_manager.h"
#include "core/text/text_loader.h"
#include "engine/base/device.h"
#include "engine/storage/preferences.h"
#include "services/achievements/achievement_manager.h"
#include "services/social_manager.h"

namespace {

std::string deviceLanguageKey(const std::vector<TextBoxSetting>& styles) {
    for (const TextBoxSetting& style : styles)
        if (std::ranges::count(style.ApplySystemLanguages(), engine::device().language) > 0) return style.LanKey();
    return DataLoader::DEFAULT_LANGUAGE_KEY;
}

} // namespace

const engine::RunState DataLoader::kRunState{usingFileLan, textBoxSettings};

void DataLoader::describe(engine::Type<DataLoader>& type) {
    type.field("languagePanel", &DataLoader::languagePanel).field("mainMeun", &DataLoader::mainMeun);
}

void DataLoader::changeLan(const std::string& key, bool updateText) {
    usingFileLan = key;
    engine::prefs().setString(kLanguagePref, key);
    if (!updateText) return;
    TextLoader::LoadText(true);
    AchievementManager::updateAchievemenLocaliztion();
}

void DataLoader::offerLanguages(const std::vector<TextBoxSetting>& styles) {
    textBoxSettings.clear();
    // A second style with the same key is left out, so each key leads to one style.
    for (const TextBoxSetting& style : styles)
        if (!style.LanKey().empty() && !findTextBoxSetting(style.LanKey())) textBoxSettings.push_back(&style);
}

const TextBoxSetting* DataLoader::findTextBoxSetting(std::string_view key) {
    const auto found = std::ranges::find(textBoxSettings, key, &TextBoxSetting::LanKey);
    return found == textBoxSettings.end() ? nullptr : *found;
}

const TextBoxSetting& DataLoader::getCurrentTextBoxSetting() {
    // Static, so that the reference handed out stays valid after the call.
    static const TextBoxSetting kPlain;
    const TextBoxSetting* const style = findTextBoxSetting(usingFileLan);
    return style ? *style : kPlain;
}

void DataLoader::validate() const {
    if (!languagePanel || !mainMeun) throw std::runtime_error("the loader needs its languagePanel and mainMeun");
}

void DataLoader::awake() {
    languagePanel->OnButtonClick.add(*this, [this](const std::string& key) { ChangeLangauge(key); });
    mainMeun->SetLoadingLock();
}

void DataLoader::start() {
    const GameData* const data = RootGameManager::GameData();
    // Without game data nothing is offered or set up, and the lock taken in awake isn't released
    // here.
    if (!data) return;
    offerLanguages(data->textBoxObjSettings);

    usingFileLan = engine::prefs().getString(kLanguagePref);
    // No texts are read at this point; LaunchSetupDeferred does that a frame later.
    if (usingFileLan.empty()) changeLan(deviceLanguageKey(data->textBoxObjSettings), false);
    // Still empty when the style that matched the device's language has no key. The player then
    // picks one on the panel, and ChangeLangauge carries on with the setup.
    if (usingFileLan.empty())
        languagePanel->object().setActive(true);
    else
        LaunchSetup();
}

void DataLoader::ChangeLangauge(const std::string& key) {
    changeLan(key, true);
    languagePanel->HidePanel();
    LaunchSetup();
}

engine::Routine DataLoader::LaunchSetupDeferred() {
    // A frame for each task, so that the title shows and moves meanwhile.
    co_await engine::nextFrame();
    // Does nothing after a choice on the panel, since changeLan has already read the texts.
    TextLoader::LoadText(false);
    co_await engine::nextFrame();
    AchievementManager::achievementDataSetup(RootGameManager::GameData()->achievementDatas);
    mainMeun->UnlockLoading();
    co_await engine::nextFrame();
    // The loader's lock is open by now, so this wait holds back only the social service.
    co_await engine::until([] { return RootGameManager::_instance->IsUmpInitReady(); });
    SocialManager::Init();
}
