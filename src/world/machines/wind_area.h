#pragma once

#include "core/activable.h"
#include "core/updatable.h"
#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"

class BaseMapObject;

/// Where a fan blows. It is a child of the fan, among whose children are the wind's particles.
class WindArea : public engine::Component, public IUpdatable, public IActivable {
public:
    static void describe(engine::Type<WindArea>& type);

    /// On reverses what it does by default.
    void Activate(bool on) override;

    bool CanUpdate() const override { return object().active(); }
    void UpdateM() override;
    void FixedUpdateM() override;

    void validate() const override;
    void awake() override;
    void start() override;
    void onDestroy() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    /// In the world. Its length scales the push.
    engine::Vec2 driection{0, 1};

private:
    /// Units per second squared.
    float speed = 0;
    /// Above 0, it turns to face along the wind, and its collider runs this far from its near edge.
    float reach = 0;
    float blockMultiply = 1;
    /// Blocks and boxes that are this fast along the wind are pushed no further.
    float maxSpeed = 9999;
    bool defaultActive = true;
    float playSoundThreshold = 0.1f;
    /// Turns the blades.
    engine::Ref<engine::Animator> animator;

    bool switchedOn = false;
    bool activing = true;
    float aniSpeed = 1;
    bool _soundPlayed = false;
    bool effectPlayer = false;
    std::vector<engine::Ref<BaseMapObject>> effectedObjs;
};

/// Spreads its object's particles over a wind area and sends them along it, so that they show its true extent.
class WindStreaks : public engine::Component {
public:
    static void describe(engine::Type<WindStreaks>& type);

    void start() override;

private:
    engine::Ref<WindArea> wind;
    /// Particles per second in each square unit.
    float density = 10;
};
