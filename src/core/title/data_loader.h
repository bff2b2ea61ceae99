#pragma once

#include "core/data/text_box_setting.h"
#include "core/title/language_panel.h"
#include "core/title/main_meun.h"
#include "engine/base/run_state.h"

/// The language in use and the text styles of those on offer. As a component of the title screen it chooses the
/// language and sets up the game's data, and holds the title's gate shut until that is done.
class DataLoader : public engine::Component {
public:
    static constexpr const char* DEFAULT_LANGUAGE_KEY = "en";
    static constexpr const char* kLanguagePref = "language";

    static inline std::string usingFileLan = DEFAULT_LANGUAGE_KEY;

    static void describe(engine::Type<DataLoader>& type);

    /// Stores the choice. With `updateText` the texts are read again in that language.
    static void changeLan(const std::string& key, bool updateText);

    /// Offers the styles that have a key. They must last as long as assets do.
    static void offerLanguages(const std::vector<TextBoxSetting>& styles);
    /// In the order of the game data.
    static const std::vector<const TextBoxSetting*>& TextBoxSettings() { return textBoxSettings; }
    /// Null for a language that isn't offered.
    static const TextBoxSetting* findTextBoxSetting(std::string_view key);
    /// The default style when the language in use has none.
    static const TextBoxSetting& getCurrentTextBoxSetting();

    void LaunchSetup() { run(LaunchSetupDeferred()); }

    void validate() const override;
    void awake() override;
    void start() override;

private:
    void ChangeLangauge(const std::string& key);
    engine::Routine LaunchSetupDeferred();

    static const engine::RunState kRunState;
    static inline std::vector<const TextBoxSetting*> textBoxSettings;

    engine::Ref<LanguagePanelController> languagePanel;
    engine::Ref<::mainMeun> mainMeun;
};
