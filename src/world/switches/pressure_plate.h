#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
struct Sprite;
} // namespace engine

class IActivable;
class Thread;

/// A switch: a plate that whatever stands on it presses, or a lever that the cat throws.
class PressurePlate : public engine::Component {
public:
    enum class ActiveType {
        /// On while something stands on it.
        normal,
        /// On from the first step on it.
        oneTime,
        /// On until `closeTime` after the last thing has left it.
        time,
        /// One pulse, on and off, `closeTime` after it is pressed.
        delay,
    };
    friend constexpr auto enumNames(ActiveType) { return std::array{"normal", "oneTime", "time", "delay"}; }

    static void describe(engine::Type<PressurePlate>& type);

    void press(bool down);
    void trigger() { press(!pressDown); }
    /// Drives the targets, whatever its own state.
    void Activate(bool on);
    /// Replaces all its targets.
    void SetTarget(const engine::Ref<engine::Object>& target);
    /// Latches it down without telling the targets.
    void disable();
    /// Unlatches and releases it.
    void reable();
    /// Falls from 1 while a timed plate runs out, and climbs to 1 during a delay.
    float getTimerRate() const { return closeTime > 0 ? closeTimer / closeTime : 0; }

    void onEnable() override;
    void start() override;
    void update() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

    ActiveType activeType = ActiveType::normal;
    /// Seconds.
    float closeTime = 0;
    bool pressDown = false;
    /// It notices what comes and goes.
    bool CanUse = true;

private:
    static constexpr float kNoDelay = -1;

    bool feels(const engine::Object& body) const;
    void resolveTargets();
    void runDown();
    void runDelay();
    void show();

    std::vector<engine::Ref<engine::Object>> activeTarget;
    /// Its first change latches it.
    bool oneTime = false;
    bool playerOnly = false;
    /// It is a lever.
    bool triggerMode = false;
    bool playSound = true;
    /// Released, and pressed.
    std::vector<const engine::Sprite*> sprites;
    /// Is told the parameter "pressed".
    engine::Ref<engine::Animator> animator;
    engine::Ref<Thread> thread;

    std::vector<engine::Ref<IActivable>> activables;
    std::vector<engine::Ref<engine::Object>> inTrigger;
    bool noMoreActive = false;
    float closeTimer = 0;
};
