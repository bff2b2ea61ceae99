/*
 * Fills the two kinds of row on the achievements page. An item row is styled on awake, bound to a
 * tier by Init() and painted from it by UpdateProgress(), which can be called again when the tier
 * changes. The hidden row just shows how many tiers are left out.
 */
#include "ui/book/achievement_rows.h"

#include "core/data/text_box_setting.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"
#include "engine/base/local_time.h"
#include "services/achievements/achievement_progress.h"

void AchievementItemController::describe(engine::Type<AchievementItemController>& type) {
    type.field("completedColor", &AchievementItemController::completedColor)
        .field("lockedColor", &AchievementItemController::lockedColor)
        .field("bgImage", &AchievementItemController::bgImage)
        .field("iconImage", &AchievementItemController::iconImage)
        .field("titleText", &AchievementItemController::titleText)
        .field("descriptionText", &AchievementItemController::descriptionText)
        .field("completeDateText", &AchievementItemController::completeDateText)
        .field("progressText", &AchievementItemController::progressText);
}

// Touches only the style, not the content, so it works before Init() has bound a tier.
void AchievementItemController::UpdateTextSetting() {
    for (const auto& text : {titleText, descriptionText, completeDateText, progressText})
        DataLoader::getCurrentTextBoxSetting().InitText(*text, false);
}

void AchievementItemController::Init(const AchievementProgress& progress) {
    achievementProgress = &progress;
    iconImage->sprite = progress.Icon();
    // A tier without an icon hides the image object.
    iconImage->object().setActive(progress.Icon() != nullptr);
    titleText->text = progress.Title();
    descriptionText->text = progress.Description();
    UpdateProgress();
}

// Needs Init() first, for the pointer is used unchecked. The date and the count take turns: a
// completed tier shows only its date, an open one only its count, such as 3/10.
void AchievementItemController::UpdateProgress() {
    const AchievementProgress& tier = *achievementProgress;
    const bool done = tier.Completed();
    completeDateText->object().setActive(done);
    progressText->object().setActive(!done);
    if (done)
        completeDateText->text = engine::formatTime(tier.CompleteDate(), "%x");
    else
        progressText->text = TextLoader::number(tier.Progress()) + "/" + TextLoader::number(tier.TargetProgress());
    bgImage->color = done ? completedColor : lockedColor;
    iconImage->color = looks::litIf(done);
}

void AchievementHiddenContoller::describe(engine::Type<AchievementHiddenContoller>& type) {
    type.field("numberText", &AchievementHiddenContoller::numberText)
        .field("titleText", &AchievementHiddenContoller::titleText);
}

void AchievementHiddenContoller::Init(int hiddedAchievement) {
    // With three hidden tiers this reads +3, while the title below gets the bare 3 to work into
    // its own text.
    numberText->SetText(fmt::format("+{}", hiddedAchievement));
    titleText->UpdateValue(hiddedAchievement);
}
