#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/template.h"

namespace engine::ui {
class Button;
class GridLayout;
class ScrollView;
class Text;
} // namespace engine::ui

class TextBoxSetting;

/// The button of one language, labelled in that language.
class LanguageButtonController : public engine::Component {
public:
    static void describe(engine::Type<LanguageButtonController>& type);

    void Init(const TextBoxSetting& style, std::function<void(const std::string&)> action);
    void ChangeLanguage() { OnChangeLanauge(targetLanKey); }

    void validate() const override;
    void awake() override;

    engine::Event<const std::string&> OnChangeLanauge;

private:
    engine::Ref<engine::ui::Button> languageButton;
    engine::Ref<engine::ui::Text> languageText;
    /// Shown on the language in use.
    engine::Ref<engine::Object> currentMark;
    std::string targetLanKey = "en";
};

/// A window with a button for each language on offer, in a grid that scrolls sideways.
class LanguagePanelController : public engine::Component {
public:
    static void describe(engine::Type<LanguagePanelController>& type);

    void HidePanel() { object().setActive(false); }
    void OnChangeLanauge(const std::string& key) { OnButtonClick(key); }

    void validate() const override;
    void start() override;

    engine::Event<const std::string&> OnButtonClick;

private:
    void fitGrid(int buttons);

    const engine::Template* buttonPrefab = nullptr;
    engine::Ref<engine::Object> buttonContainer;
    engine::Ref<engine::ui::ScrollView> _scrollRect;
    engine::Ref<engine::ui::GridLayout> _gridLayoutGroup;
};
