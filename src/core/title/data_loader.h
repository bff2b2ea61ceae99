#pragma once

#include "core/data/text_box_setting.h"
#include "engine/base/run_state.h"

/// The language in use, and the text styles of those on offer.
class DataLoader {
public:
    static constexpr const char* DEFAULT_LANGUAGE_KEY = "en";
    static constexpr const char* kLanguagePref = "language";

    static inline std::string usingFileLan = DEFAULT_LANGUAGE_KEY;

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

private:
    static const engine::RunState kRunState;
    static inline std::vector<const TextBoxSetting*> textBoxSettings;
};
