#pragma once

#include "core/text/localization_text.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

/// The book's page of achievements: a row for each tier that isn't secret, under a bar of how many are earned.
class AchievementController : public engine::Component {
public:
    static void describe(engine::Type<AchievementController>& type);

    /// Builds the list anew.
    void UpdateProgress();
    /// The games service's own screen, or first its sign-in.
    void ShowAchievementsUI();

    void awake() override { googleGameBtn->object().setActive(true); }
    void start() override { run(buildOnceLaidOut()); }

private:
    engine::Routine buildOnceLaidOut();
    void clearRows();

    /// Its first child stays.
    engine::Ref<engine::Object> achievementHolder;
    const engine::Template* achievementItemPrefab = nullptr;
    const engine::Template* achievementLockedPrefab = nullptr;
    engine::Ref<engine::ui::Button> googleGameBtn;
    engine::Ref<LocalizationText> earnedText;
    /// Stretched across its parent.
    engine::Ref<engine::ui::RectTransform> earnedBar;
    float earnedBarMaxWidth = 0;
};
