/*
 * Declares the rows that AchievementController creates from its prefabs, one bound to a single
 * tier and one holding only a count. Init() follows creation in both cases and supplies the
 * content.
 */
#pragma once

#include "core/text/localization_text.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "ui/menu/looks.h"

class AchievementProgress;

/// One tier on the achievements page.
class AchievementItemController : public engine::Component {
public:
    static void describe(engine::Type<AchievementItemController>& type);

    void Init(const AchievementProgress& progress);
    // Reads the tier afresh; title, description and the icon's sprite stay as Init() set them.
    void UpdateProgress();
    void UpdateTextSetting();

    void awake() override { UpdateTextSetting(); }

private:
    engine::Color completedColor = looks::kLitRow;
    engine::Color lockedColor = looks::kDimRow;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::ui::Image> iconImage;
    engine::Ref<engine::ui::Text> titleText;
    engine::Ref<engine::ui::Text> descriptionText;
    engine::Ref<engine::ui::Text> completeDateText;
    engine::Ref<engine::ui::Text> progressText;
    // Not owned, and null until Init(). The tier must outlive the row.
    const AchievementProgress* achievementProgress = nullptr;
};

/// The row that counts the tiers that are still secret.
class AchievementHiddenContoller : public engine::Component {
public:
    static void describe(engine::Type<AchievementHiddenContoller>& type);

    void Init(int hiddedAchievement);

private:
    engine::Ref<LocalizationText> numberText;
    engine::Ref<LocalizationText> titleText;
};
