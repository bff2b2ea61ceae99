#pragma once

#include "engine/scene/component.h"

namespace engine {
struct Template;
}

/// Whether a shot ends there: at anything solid but a monster, and at a platform only if that says so.
bool stopsBullets(const engine::Collider& collider);

/// A shot that flies along one of its own axes until it meets the cat or a wall.
class bullet : public engine::Component {
public:
    static void describe(engine::Type<bullet>& type);

    void initialize(bool right, bool isVertical);

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

protected:
    virtual void HitPlayer();

private:
    float speed = 0;
    /// Seconds that it lasts; 0 or less for ever.
    float destoryTime = 15;
    int side = 1;
    bool vertical = false;
};

/// A shot that flies in any direction. It may be pooled, and may reach the cat inside a lantern.
class ForwardBullet : public engine::Component {
public:
    static void describe(engine::Type<ForwardBullet>& type);

    /// Showing it starts its life anew.
    void hide(bool hidden);
    void dead();

    void validate() const override;
    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

    /// Scaled by `speed`.
    engine::Vec3 direction{0};
    float speed = 0;

private:
    void stop();

    std::string killTag = "Monster";
    float destoryTime = 15;
    /// It is pooled: it hides instead of being destroyed.
    bool hideObject = false;
    bool killTotem = false;
    /// Solid things stop it.
    bool hitPlatform = false;
    /// It plays "dead" when it is stopped.
    bool destroyAnimation = false;

    float timer = 0;
    bool isHide = false;
};

/// A harmless shot that flies straight up.
class playerBullet : public engine::Component {
public:
    static void describe(engine::Type<playerBullet>& type) { type.field("speed", &playerBullet::speed); }

    void start() override;
    void update() override { object().move({0, speed * engine::deltaTime()}); }

private:
    float speed = 0;
};

/// Keeps firing such shots.
class PlayerShip : public engine::Component {
public:
    static void describe(engine::Type<PlayerShip>& type);

    void validate() const override;
    void update() override;

    bool allowShoot = true;

private:
    const engine::Template* playerBullet = nullptr;
    float shootTime = 0;
    float shootTimer = 0;
};
