#pragma once

#include "core/updatable.h"
#include "engine/scene/component.h"

class ChapterSetting;
class IWaterManager;
class PressurePlate;
class Standable;

/// The level's driver: it steps the world in a fixed order, and takes the level down after a death or a win.
class GameManager : public engine::Component {
public:
    static inline engine::Ref<GameManager> _instance;

    // These last through death reloads, and are cleared when the level is left.
    static inline bool firstPlay = true;
    static inline float playTime = 0;
    static inline int adWatched = 0;
    /// Where a boss wants the cat to begin.
    static inline std::optional<engine::Vec3> positionOverride;

    static void describe(engine::Type<GameManager>& type) { type.method("quitLevel", &GameManager::quitLevel); }

    GameManager();
    ~GameManager() override;

    static bool GameRunning() { return _instance && _instance->gameRun; }
    /// From then on nothing can kill the cat.
    static bool levelWon() { return _instance && _instance->won; }
    /// The level's water; null outside levels.
    static IWaterManager* WaterManager() { return _instance ? _instance->water.get() : nullptr; }
    const ::ChapterSetting* ChapterSetting() const { return chapterSetting; }
    bool AdvancedCheckpoint() const { return advancedCheckpoint; }

    /// `T` is a component that is `IUpdatable`.
    template <class T>
    void RegisterObj(T& updatable) {
        UnregisterObj(updatable);
        updatables.emplace_back(&updatable, updatable);
    }
    void UnregisterObj(const IUpdatable& updatable) { std::erase(updatables, &updatable); }
    void RegisterStandable(Standable& standable);
    void UnregisterStandable(const Standable& standable) { std::erase(standables, &standable); }
    void RegisterPressurePlate(PressurePlate& plate);
    void UnregisterPressurePlate(const PressurePlate& plate) { std::erase(pressurePlates, &plate); }

    /// At the moment of a death: starts loading this level again.
    void LoadResetLevel();
    /// After the death's fade: goes back to the checkpoint.
    void resetLevel();
    static void ResetLevel();

    /// The cat has reached an exit, though its show may take a while to get to `LoadNextLevel`.
    void markWon() { won = true; }
    /// At the moment of a win: reports it, records it and starts loading what comes next.
    void LoadNextLevel();
    /// After the exit's show: moves on in the next frame. A story may call it without `LoadNextLevel`, so it reports
    /// the win too, if nothing has.
    void NextLevel();
    void quitLevel();

    /// Stops the level and forgets all that was kept across its deaths. Every way out of a level comes through here.
    void fullClean();
    void PlayActionAfterOneFrame(std::function<void()> action);

    void awake() override;
    void start() override;
    void update() override;
    void fixedUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    void stepWorld(void (IUpdatable::*step)());
    void commonClean();
    void enterReloadedLevel();
    void enterNextLevel();
    /// Sends "CompleteLevel" once in this level, while what it tells is still as the player left it.
    void reportWin();

    std::unique_ptr<IWaterManager> water;
    const ::ChapterSetting* chapterSetting = nullptr;
    std::vector<engine::Ref<IUpdatable>> updatables;
    std::vector<engine::Ref<Standable>> standables;
    std::vector<engine::Ref<PressurePlate>> pressurePlates;
    bool advancedCheckpoint = false;
    /// The scene that comes next, this one again or another, has been asked for.
    bool loadedLevelScene = false;
    bool gameRun = false;
    bool won = false;
    bool reported = false;
    bool pendingNextLevel = false;
};
