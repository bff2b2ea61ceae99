#pragma once

#include "engine/scene/component.h"

namespace engine::ui {
class Image;
class Text;
} // namespace engine::ui

class LocalizationText;

/// What a run shows: the level's number, the lives after a death, and the result. Every label is optional.
class ChallengeResultUI : public engine::Component {
public:
    static inline engine::Ref<ChallengeResultUI> _instance;

    static void describe(engine::Type<ChallengeResultUI>& type);

    /// Names the level in the pause menu and, with `announce`, on the HUD's banner.
    void showLevel(int level, bool announce);
    void ShowResult(int levels, int fish);
    /// The panel goes again by itself.
    void ShowLifeLost(int livesRemaining);
    void HideLifePanel() { _lifePanel->setActive(false); }
    /// Grants a life. No ad is shown.
    void OnWatchAdButton();
    void OnReturnToMenuButton();

    void awake() override { _instance = this; }

private:
    using Label = engine::Ref<LocalizationText>;
    using Icons = std::vector<engine::Ref<engine::ui::Image>>;

    engine::Routine flashLifePanel();

    engine::Ref<engine::Object> _resultPanel;
    Label _levelsText, _fishText, _bestTodayText, _perfectDaysText, _fishDaysText;
    engine::Ref<engine::Object> _lifePanel;
    Label _livesText;

    Label verdictText;
    engine::Ref<engine::ui::Text> pauseTitle;
    /// Those beyond the count are dimmed.
    Icons levelIcons, fishIcons, lifeIcons;
};
