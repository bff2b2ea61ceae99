#pragma once

#include "engine/base/event.h"
#include "engine/scene/component.h"

#include <span>

namespace engine {
class AudioSource;
struct Clip;
struct Template;
namespace ui {
class Button;
class Text;
} // namespace ui
} // namespace engine

class CatHouseCat;
class MusicPlayerController;
class StandableMini;
struct Skin;

/// The room in which a cat for every owned skin roams, with its clock and its jukebox. There is one for the whole run.
class CatHouseController : public engine::Component {
public:
    static inline engine::Ref<CatHouseController> _instance;

    static void describe(engine::Type<CatHouseController>& type);

    /// Builds the house at the first call. Empty when the game has none.
    static engine::Ref<CatHouseController> Show(bool show);
    void InternalShow(bool show);

    /// Empty when that skin has its cat already.
    engine::Ref<CatHouseCat> AddCat(bool spawnEffect, const Skin& skin);
    void AddCat(bool spawnEffect, std::span<const Skin* const> skins);
    /// Greys all cats but that skin's, for which a visitor stands in if it isn't owned. Null lights them all.
    void HighlightCat(const Skin* skin);
    void PlayCatSound() const;

    void ShowBackButton(bool show) { backButton->setActive(show); }
    void ShowTimeText(bool show);
    void EnableMusic(bool enable);
    void ShowMusic() { showJukebox(true); }
    void HideMusic() { showJukebox(false); }
    void UpdateMusicText();

    engine::Vec2 RoomSize() const { return spawnRect.size(); }
    float RandomX() const;
    float RandomY() const;
    float RandomWaitTime() const;
    float RandomWalkTime() const;
    /// To the left or to the right.
    float RandomSpeedX() const;
    float RandomJumpTime() const;
    float RandomJumpPower() const;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDisable() override { stopClock(); }

    engine::Event<> OnClose;

private:
    void Reset();
    void ClearTempCat();
    engine::Ref<CatHouseCat> catOf(const Skin& skin) const;
    void showJukebox(bool show);
    engine::Routine tick();
    void stopClock();

    engine::Ref<engine::Object> houseHolder;
    engine::Ref<engine::Object> catHouseHolder;
    engine::Ref<MusicPlayerController> musicPlayer;
    engine::Ref<engine::Object> backButton;
    engine::Ref<engine::ui::Button> clockButton;
    engine::Ref<engine::ui::Button> musicButton;
    engine::Ref<engine::Object> timeCanvasHolder;
    engine::Ref<engine::ui::Text> timeText;
    engine::Ref<engine::ui::Text> dateText;
    engine::Ref<engine::Object> musicTextHolder;
    engine::Ref<engine::ui::Text> musicText;
    engine::Ref<engine::AudioSource> audioSource;
    const engine::Clip* catSound = nullptr;
    const engine::Template* catTemplate = nullptr;
    const engine::Template* spawnEffectTemplate = nullptr;
    engine::Ref<engine::Object> catHolder;
    /// Its x and y are the room's centre.
    engine::Rect spawnRect;
    std::vector<engine::Ref<StandableMini>> stables;
    engine::Vec2 moveSpeedX{3, 7};
    engine::Vec2 waitRange{0, 5};
    engine::Vec2 walkTimeRange{0, 3};
    engine::Vec2 jumpRange{0, 5};
    engine::Vec2 jumpPowerRange{0.5f, 2};

    std::vector<engine::Ref<CatHouseCat>> cats;
    /// The visitor, who is among `cats` too.
    engine::Ref<CatHouseCat> tempCat;
    engine::RoutineRef clockRoutine;
};
