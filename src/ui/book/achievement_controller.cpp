/*
 * Rebuilds the achievements page from the achievement data: old rows are cleared, each tier is
 * loaded and counted, and the totals go to the text and the bar. The first build from start()
 * waits a frame, because the bar's full width can be measured only after layout.
 */
#include "ui/book/achievement_controller.h"

#include "engine/scene/stage.h"
#include "services/achievements/achievement_manager.h"
#include "services/social_manager.h"
#include "ui/book/achievement_rows.h"
#include "ui/menu/meun_manager.h"

using engine::stage;

void AchievementController::describe(engine::Type<AchievementController>& type) {
    type.field("achievementHolder", &AchievementController::achievementHolder)
        .field("achievementItemPrefab", &AchievementController::achievementItemPrefab)
        .field("achievementLockedPrefab", &AchievementController::achievementLockedPrefab)
        .field("googleGameBtn", &AchievementController::googleGameBtn)
        .field("earnedText", &AchievementController::earnedText)
        .field("earnedBar", &AchievementController::earnedBar);
    type.method("ShowAchievementsUI", &AchievementController::ShowAchievementsUI);
}

engine::Routine AchievementController::buildOnceLaidOut() {
    co_await engine::nextFrame();
    // Until this is set the width is 0, so an earlier UpdateProgress() leaves sizeDelta.x at 0 and
    // the bar at full length for measuring.
    earnedBarMaxWidth = earnedBar->size().x;
    // Buying a skin may have built the list already.
    UpdateProgress();
}

void AchievementController::UpdateProgress() {
    clearRows();

    int done = 0, all = 0, hidden = 0;
    for (AchievementData& achievement : AchievementManager::AchievementDataDictionary()) {
        for (AchievementProgress& tier : achievement.Progresses()) {
            tier.LoadProgress();
            // Secret tiers count towards the total too, so the bar isn't full while one is
            // unearned.
            ++all;
            if (tier.Completed()) ++done;
            if (!tier.Completed() && tier.HideUntilAchieve())
                ++hidden;
            else
                stage()
                    .instantiate(*achievementItemPrefab, achievementHolder)
                    ->get<AchievementItemController>()
                    ->Init(tier);
        }
    }
    if (hidden > 0)
        stage()
            .instantiate(*achievementLockedPrefab, achievementHolder)
            ->get<AchievementHiddenContoller>()
            ->Init(hidden);

    earnedText->UpdateValue(done, all);
    const float earned = all > 0 ? static_cast<float>(done) / static_cast<float>(all) : 0;
    // The bar stretches with its parent, so sizeDelta.x is what it lacks: 3 of 12 earned at a
    // width of 400 gives 400 * (0.25 - 1) = -300, leaving 100.
    earnedBar->sizeDelta.x = earnedBarMaxWidth * (earned - 1);
}

void AchievementController::clearRows() {
    for (std::size_t i = 1; i < achievementHolder->childCount(); ++i) {
        // Switched off too, so that this frame's layout leaves no gap for it.
        achievementHolder->child(i)->setActive(false);
        achievementHolder->child(i)->destroy();
    }
}

void AchievementController::ShowAchievementsUI() {
    // Without a sign-in and without a MeunManager, nothing happens.
    if (SocialManager::IsAuthenticated())
        SocialManager::ShowAchievementsUI();
    else if (MeunManager::_instance)
        MeunManager::_instance->GoogleGameTrySignIn();
}
