#pragma once

#include "core/text/text_key.h"
#include "core/text/text_loader.h"
#include "engine/ui/text.h"

/// A label that shows the game text of a key, in the style of the language.
class LocalizationText : public engine::Component {
public:
    static void describe(engine::Type<LocalizationText>& type);

    /// For a key that has no text the label keeps what it shows.
    void SetKey(const std::string& key);
    /// The values for the text's placeholders, now and after every later `SetKey`.
    template <class... Values>
    void UpdateValue(const Values&... newValues) {
        prepare();
        values = {written(newValues)...};
        show();
    }

    void SetText(const std::string& text);
    std::string GetText();
    void CleanText() { SetText(""); }

    void awake() override { prepare(); }

private:
    template <class Value>
    static std::string written(const Value& value) {
        if constexpr (std::is_floating_point_v<Value>)
            return TextLoader::number(value);
        else
            return fmt::to_string(value);
    }

    /// Also on first use, so that what is set on a hidden label isn't undone when it wakes.
    void prepare();
    void show();

    TextKey textKey;
    engine::Ref<engine::ui::Text> textComponent;
    bool updateFontSize = false;
    bool overrideEngFont = true;
    std::string localizedText;
    std::vector<std::string> values;
    bool prepared = false;
};
