#pragma once

#include "core/title/tasks_callback.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

/// The title screen. It waits for consent and the game's data, loads the first scene behind itself, and enters it when
/// the player starts.
class mainMeun : public engine::Component {
public:
    static void describe(engine::Type<mainMeun>& type);

    void SetLoadingLock() { _loadingCallback.SetLock(); }
    void UnlockLoading() { _loadingCallback.Unlock(); }
    /// Ignored while the title is still loading, and the second time.
    void startGame();

    void validate() const override;
    void awake() override;
    void update() override;

private:
    void CompleteLoad();
    engine::Routine ingame();

    engine::Ref<engine::Animator> cover;
    engine::Ref<engine::Object> blockImage;

    TasksCallback _loadingCallback{[this] { CompleteLoad(); }};
    bool _umpInitialized = false;
    /// The first scene's background load has begun.
    bool started = false;
    /// The player has pressed start.
    bool loading = false;
};
