#pragma once

#include "engine/scene/component.h"

namespace engine {
class Renderer;
}

/// A bell that the cat comes back to after a death. The one she rang last is carried through the level's reloads.
class CheckPoint : public engine::Component {
public:
    /// How the last ad checkpoint of this level was had.
    enum class AdCheckPointState { NonActive, AdActive, PaidActive };
    friend constexpr auto enumNames(AdCheckPointState) { return std::array{"NonActive", "AdActive", "PaidActive"}; }

    static inline engine::Ref<CheckPoint> currentCheckPoint;
    /// The one that was carried through the last reload.
    static inline engine::Ref<CheckPoint> destoryCheckPoint;
    /// She held the fish when she rang the current one.
    static inline bool itemCollected = false;
    static inline AdCheckPointState state = AdCheckPointState::NonActive;

    static void describe(engine::Type<CheckPoint>& type);

    /// (0, 0) when none has been reached.
    static engine::Vec2 getCheckPointPosition() {
        return currentCheckPoint ? currentCheckPoint->xy() : engine::Vec2(0);
    }
    /// Before a death reload.
    static void ResetLevel();
    /// When the level is left.
    static void cleanUpCheckPoint();

    void activeSavePoint();
    void EnableCheckpoint(bool enable);
    bool Alive() const { return alive; }

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void showArrow(bool shown) const;
    void playAnimation(const std::string& name) const;

    /// It still waits for a rewarded video.
    bool watchAD = false;
    /// It was placed as an ad checkpoint.
    bool adCheckPoint = false;
    bool alive = true;
    engine::Ref<engine::Object> displayArrow;
    engine::Ref<engine::Renderer> _renderer;
    engine::Ref<engine::Collider> _collider;
};

/// Guards a checkpoint in the chase: it is there only for a cat who has come this far often enough, and never once the
/// boss has passed.
class CheckPointArea : public engine::Component {
public:
    /// How often the cat has come into such an area. The boss clears it at a first attempt.
    static inline int checkpointTime = 0;

    static void describe(engine::Type<CheckPointArea>& type);

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<CheckPoint> _checkpoint;
    int _enterTime = 0;
    bool _entered = false;
};
