/*
 * Fills the challenge's panels and labels on request from the run. The level's title, the life
 * panel and the result each have their own call, and the numbers come from the arguments, except
 * for the records, which are read from the preferences. The buttons lead back to the run for an
 * extra life or to the level view.
 */
#include "challenge/challenge_result_ui.h"

#include "challenge/challenge_manager.h"
#include "challenge/daily_records.h"
#include "core/level_manager.h"
#include "core/text/localization_text.h"
#include "core/text/text_loader.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "ui/hud/ui_manager.h"

namespace {

constexpr float kLifePanelTime = 2.5f; // seconds
constexpr engine::Color kDimmed{1, 1, 1, 0.16f};

void showNumber(const engine::Ref<LocalizationText>& label, int number) {
    if (label) label->UpdateValue(number);
}

// Reads the stored value, so the records must be updated before the result is shown, as EndRun
// does.
void showRecord(const engine::Ref<LocalizationText>& label, const char* key) {
    if (label) label->SetText(std::to_string(engine::prefs().getInt(key)));
}

// With 5 icons and a count of 3, those at 3 and 4 are dimmed; a count of 5 or more dims none.
// Nothing here brightens an icon again.
void dimBeyond(std::span<const engine::Ref<engine::ui::Image>> icons, int count) {
    for (int i = count; i < std::ssize(icons); ++i) icons[i]->color = kDimmed;
}

} // namespace

void ChallengeResultUI::describe(engine::Type<ChallengeResultUI>& type) {
    type.field("_resultPanel", &ChallengeResultUI::_resultPanel)
        .field("_levelsText", &ChallengeResultUI::_levelsText)
        .field("_fishText", &ChallengeResultUI::_fishText)
        .field("_bestTodayText", &ChallengeResultUI::_bestTodayText)
        .field("_perfectDaysText", &ChallengeResultUI::_perfectDaysText)
        .field("_fishDaysText", &ChallengeResultUI::_fishDaysText)
        .field("_lifePanel", &ChallengeResultUI::_lifePanel)
        .field("_livesText", &ChallengeResultUI::_livesText)
        .field("verdictText", &ChallengeResultUI::verdictText)
        .field("pauseTitle", &ChallengeResultUI::pauseTitle)
        .field("levelIcons", &ChallengeResultUI::levelIcons)
        .field("fishIcons", &ChallengeResultUI::fishIcons)
        .field("lifeIcons", &ChallengeResultUI::lifeIcons);
    type.method("HideLifePanel", &ChallengeResultUI::HideLifePanel)
        .method("OnWatchAdButton", &ChallengeResultUI::OnWatchAdButton)
        .method("OnReturnToMenuButton", &ChallengeResultUI::OnReturnToMenuButton);
}

// At level 2 the title ends in "2 / 5". The pause menu gets it even when the banner is held back
// after a death.
void ChallengeResultUI::showLevel(int level, bool announce) {
    const std::string title =
        fmt::format("{}  {} / {}", TextLoader::getText("challenge_title"), level, ChallengeManager::TotalLevels);
    if (pauseTitle) pauseTitle->text = title;
    if (announce && UIManager::_instance) UIManager::_instance->playGameLevel(title);
}

void ChallengeResultUI::ShowResult(int levels, int fish) {
    _resultPanel->setActive(true);
    showNumber(_levelsText, levels);
    showNumber(_fishText, fish);
    showRecord(_bestTodayText, daily_records::kBestLevel);
    showRecord(_perfectDaysText, daily_records::kPerfectDays);
    showRecord(_fishDaysText, daily_records::kFishDays);
    dimBeyond(levelIcons, levels);
    dimBeyond(fishIcons, fish);
    // The lives tell a win from a loss, since a run can also be lost on the last level. closeRun
    // leaves them as they are.
    if (const auto& run = ChallengeManager::_instance; run && verdictText)
        verdictText->SetKey(run->Lives() > 0 ? "challenge_won" : "challenge_lost");

    // The HUD's top panel and buttons make way for the result.
    if (const auto& hud = UIManager::_instance) {
        hud->showTopPanel(false);
        hud->showButton(false);
    }
}

void ChallengeResultUI::ShowLifeLost(int livesRemaining) {
    showNumber(_livesText, livesRemaining);
    dimBeyond(lifeIcons, livesRemaining);
    run(flashLifePanel());
}

// Timed in real seconds, not game time. If the button has hidden the panel sooner, the routine
// isn't cancelled here and simply hides it once more.
engine::Routine ChallengeResultUI::flashLifePanel() {
    _lifePanel->setActive(true);
    co_await engine::realSeconds(kLifePanelTime);
    HideLifePanel();
}

void ChallengeResultUI::OnWatchAdButton() {
    HideLifePanel();
    // GiveExtraLife stops at MaxLives: 2 lives become 3, and 3 stay 3.
    if (ChallengeManager::_instance) ChallengeManager::_instance->GiveExtraLife();
}

void ChallengeResultUI::OnReturnToMenuButton() {
    // EndRun has closed the run before this panel shows, so only the panel and the scene are left
    // to deal with.
    _resultPanel->setActive(false);
    LevelManager::ToLevelView();
}
