#pragma once

#include "core/activable.h"
#include "engine/scene/component.h"

#include <deque>

namespace engine {
class ParticleSystem;
class SpriteRenderer;
struct Template;
} // namespace engine

/// Turns each of its children at its own pace, as the god's rings do.
class God : public engine::Component {
public:
    static void describe(engine::Type<God>& type) { type.field("speed", &God::speed); }

    void validate() const override;
    void update() override;

private:
    /// Degrees per second.
    std::vector<float> speed;
};

/// A bird that sheds particles when its animation beats its wings.
class GodBird : public engine::Component {
public:
    static void describe(engine::Type<GodBird>& type);

    void playWingPar();

private:
    engine::Ref<engine::ParticleSystem> wingPar;
};

/// An eye that floats over the cat while it is open, and shudders shut when it is shot.
class Boss3Eye : public engine::Component {
public:
    static void describe(engine::Type<Boss3Eye>& type) { type.method("active", &Boss3Eye::active); }

    void active();

    void fixedUpdate() override { attacked ? shudder() : followCat(); }
    void onTriggerEnter(engine::Collider& other) override;

private:
    void shudder();
    void followCat();

    bool attacked = true;
    /// It has begun to close.
    bool played = false;
    float shakeTimer = 0;
    engine::Vec2 lastPos{0};
};

/// Notes that the cat has touched it.
class Boss3GodToucher : public engine::Component {
public:
    static void describe(engine::Type<Boss3GodToucher>& type) { type.field("canTouch", &Boss3GodToucher::canTouch); }

    void onTriggerEnter(engine::Collider& other) override;

    bool canTouch = true;
};

/// A gauge that fills with smoke while a switch holds it on. The first to fill stops them all.
class Boss3SmokeCharger : public engine::Component, public IActivable {
public:
    static inline engine::Ref<Boss3SmokeCharger> _instance;
    /// The gauges of the present scene.
    static inline std::vector<engine::Ref<Boss3SmokeCharger>> charger;

    static void describe(engine::Type<Boss3SmokeCharger>& type);
    static void ableToCharge(bool able);

    void Activate(bool on) override;
    void reset();

    void validate() const override;
    void start() override;
    void update() override;
    void onDestroy() override { std::erase(charger, this); }

private:
    void showFill() const;

    /// As it fills, the first come up to `targetAlpha` and the second to their full strength.
    std::vector<engine::Ref<engine::SpriteRenderer>> smokeSprite, smokeFullSprite;
    std::vector<engine::Ref<engine::ParticleSystem>> smokePs;
    float smokeChargeTime = 1;
    float targetAlpha = 1;
    bool canCharge = true;
    float smokeChargeTimer = 0;
    bool charging = false;
};

/// What the buttons of a panel for trying out the portal effect call.
class ProtalDebugger : public engine::Component {
public:
    static void describe(engine::Type<ProtalDebugger>& type);

    void ToggleBoss3Portal();
    void CreatePortal();
    /// The oldest, if there is any.
    void RemovePortal();

    void start() override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

private:
    engine::Ref<engine::Object> boss3Portal;
    const engine::Template* smallPortalPrefab = nullptr;
    engine::Ref<engine::Object> smallPortalHolder;
    /// The size of the area, about the holder, in which small portals appear.
    engine::Vec2 portalGenerateRange{0};
    std::deque<engine::Ref<engine::Object>> portals;
    bool enabledBoss3Portal = false;
};
