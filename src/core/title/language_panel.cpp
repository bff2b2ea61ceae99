/*
 * Builds the language window, with a button for each style on offer in a grid of as many rows as
 * fit its height. A press travels from the button through its OnChangeLanauge event to the panel,
 * which raises OnButtonClick with the language key. The panel changes no language itself; that is
 * left to the listener. The styles must have been offered before start runs, because the buttons
 * are made only there.
 */
#include "core/title/language_panel.h"

#include "core/title/data_loader.h"
#include "engine/scene/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"

void LanguageButtonController::describe(engine::Type<LanguageButtonController>& type) {
    type.field("languageButton", &LanguageButtonController::languageButton)
        .field("languageText", &LanguageButtonController::languageText)
        .field("currentMark", &LanguageButtonController::currentMark);
}

void LanguageButtonController::validate() const {
    if (!languageButton || !languageText || !currentMark)
        throw std::runtime_error("a language button needs its languageButton, languageText and currentMark");
}

void LanguageButtonController::awake() {
    languageButton->clicked.add(*this, [this] { ChangeLanguage(); });
}

void LanguageButtonController::Init(const TextBoxSetting& style, std::function<void(const std::string&)> action) {
    object().name = "language-" + style.LanKey();
    languageText->text = style.LanName();
    targetLanKey = style.LanKey();
    // Set only here, so the mark shows the language that was in use when the button was made.
    currentMark->setActive(targetLanKey == DataLoader::usingFileLan);
    OnChangeLanauge.add(std::move(action));
}

void LanguagePanelController::describe(engine::Type<LanguagePanelController>& type) {
    type.field("buttonPrefab", &LanguagePanelController::buttonPrefab)
        .field("buttonContainer", &LanguagePanelController::buttonContainer)
        .field("_scrollRect", &LanguagePanelController::_scrollRect)
        .field("_gridLayoutGroup", &LanguagePanelController::_gridLayoutGroup)
        .method("HidePanel", &LanguagePanelController::HidePanel);
}

void LanguagePanelController::validate() const {
    if (!buttonPrefab || !buttonContainer || !_scrollRect || !_gridLayoutGroup)
        throw std::runtime_error("a language panel needs its buttonPrefab, container, scroll view and grid");
}

void LanguagePanelController::start() {
    for (const TextBoxSetting* style : DataLoader::TextBoxSettings()) {
        const auto button = engine::stage().instantiate(*buttonPrefab, buttonContainer);
        button->get<LanguageButtonController>()->Init(*style, [this](const std::string& key) { OnChangeLanauge(key); });
    }
    fitGrid(static_cast<int>(DataLoader::TextBoxSettings().size()));
    // Comes last because fitGrid changes the width that is scrolled.
    _scrollRect->scrollToStart();
}

void LanguagePanelController::fitGrid(int buttons) {
    engine::ui::GridLayout& grid = *_gridLayoutGroup;
    // The height read below depends on the layout around the grid, so that is brought up to date
    // first.
    engine::ui::Layout::rebuild(*grid.object().parent());

    const auto rect = grid.get<engine::ui::RectTransform>();
    const engine::Vec2 pitch = grid.cellSize + grid.spacing;
    // Whole rows that fit, and at least one, since the next line divides by it: a height of 500
    // with a pitch of 120 gives 4.
    const int rows = pitch.y > 0 ? std::max(1, static_cast<int>(rect->size().y / pitch.y)) : 1;
    // Rounds up, so that a last, partly filled column counts: 10 buttons in 4 rows give 13 / 4 =
    // 3.
    grid.columns = (buttons + rows - 1) / rows;
    // There is one gap fewer than there are columns: 3 columns with a pitch of 220 and a spacing
    // of 20 need 640.
    rect->sizeDelta.x = static_cast<float>(grid.columns) * pitch.x - grid.spacing.x;
}
