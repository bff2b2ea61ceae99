#pragma once

#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class SceneLoad;
} // namespace engine

class AdManager;
class IAdProvider;
class ItemManager;
class MusicPlayer;
class SoundManager;
class UmpManager;
struct GameData;
struct MusicData;

/// Lives from the title screen to the end of the run. It owns the services, runs delayed actions and holds the one
/// background scene load.
class RootGameManager : public engine::Component {
public:
    static inline engine::Ref<RootGameManager> _instance;
    /// The physics step that every scene goes back to.
    static inline float FixedDeltaTime = 0.02f;

    static void describe(engine::Type<RootGameManager>& type);

    RootGameManager();
    ~RootGameManager() override;

    /// Null when there is no root.
    static const ::GameData* GameData() { return _instance ? _instance->gameData : nullptr; }
    const std::vector<const ::MusicData*>& MusicData() const;
    IAdProvider* AdProvider() const;
    ::UmpManager* UmpManager() const;
    bool IsUmpInitReady() const;
    bool IsAdSystemReady() const { return adSystemReady; }

    /// Runs the action after that much scaled time, in the next frame at the earliest; at once when there is no root.
    static void InvokeAfter(std::function<void()> action, float seconds);
    /// The same for an action that needs its owner: it does nothing if the owner has gone by then.
    static void InvokeAfter(const engine::Tracked& owner, std::function<void()> action, float seconds);
    /// Puts time back to its ordinary pace.
    static void restoreTime();

    /// Starts loading the scene, unless one is already waiting to be entered.
    void LoadSceneAsync(const std::string& name);
    /// Enters the waiting scene; false when there is none.
    bool EnterSceneAsync();

    void validate() const override;
    void awake() override;
    void update() override;
    void lateUpdate() override;
    void onApplicationQuit() override { shutDown(); }
    void onDestroy() override { shutDown(); }

    std::unique_ptr<AdManager> adManager;

private:
    struct PendingAction {
        std::function<void()> Action;
        float TimeRemain;
    };

    void createManagers();
    void initManagers();
    void runDueActions();
    void ResetSceneAsync();
    void shutDown();

    const ::GameData* gameData = nullptr;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioSource> _soundAS;
    std::unique_ptr<ItemManager> itemManager;
    std::unique_ptr<MusicPlayer> musicPlayer;
    std::unique_ptr<SoundManager> soundManager;

    std::string asyncSceneName;
    engine::Ref<engine::SceneLoad> asyncLoad;
    /// Queued in this frame. They join `_actions` at its end.
    std::vector<PendingAction> _pendingActions;
    std::vector<PendingAction> _actions;
    bool adSystemReady = false;
    bool _gameQuited = false;
};
