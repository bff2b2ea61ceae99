#pragma once

#include "core/audio/sound_records.h"
#include "engine/physics/query.h"

namespace engine {
class Animator;
class SpriteRenderer;
struct Template;
} // namespace engine

class AttachBlock;

/// A monster on patrol. It may also strike the lantern the cat is in, shoot on a timer, and dash at her on sight.
class enemy : public engine::Component {
public:
    /// Also the names of its animator's states.
    enum class State { move, attack, shoot, dush };
    friend constexpr auto enumNames(State) { return std::array{"move", "attack", "shoot", "dush"}; }

    static void describe(engine::Type<enemy>& type);

    /// The points count from where it started.
    enemy& setPath(std::vector<engine::Vec2> newPath);
    /// Heads for the next point.
    enemy& moveNext();
    void changeState(State next);
    void shootB();
    /// The blow lands.
    void takeDown();

    void validate() const override;
    void awake() override;
    void update() override;
    void onTriggerStay(engine::Collider& other) override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

private:
    enum class Dash { WindUp, Run, Recover };

    /// 1 for right, -1 for left.
    float facing() const;
    engine::Vec2 front(float side) const { return xy() + engine::Vec2(width * side, offsetY); }
    /// What it is about to walk into.
    engine::Hit probeWall(float side, float ahead = 0) const;
    float withinPath(float x) const;
    bool mayAttack(const engine::Ref<AttachBlock>& block) const;
    void attack(const engine::Ref<AttachBlock>& block);
    void walk(float side);
    void lookForCat(float side);
    void countToShot();
    void updateDash(float side);
    void runDash(float side);

    float speed = 1;
    std::vector<engine::Vec2> path{engine::Vec2(0)};
    int pointIndex = 0;
    /// It follows its path up and down too.
    bool fly = false;
    bool lockFace = false;
    bool canAttack = false;

    bool canShoot = false;
    float shootTime = 0;
    float shootStartTime = 0;
    /// The shot leaves when its animation says so.
    bool shootByAnimation = false;
    const engine::Template* bullet = nullptr;
    engine::Vec3 bulletOffset{0};
    /// A plain bullet flies up when it faces right, and down when it faces left.
    bool vertical = false;
    bool useForwardBullet = false;
    /// For when it faces left.
    engine::Vec3 forwardBulletShootDirection{0};

    bool canDush = false;
    float dushDetectDistance = 0;
    /// Seconds of winding up, and of recovering.
    float dushWaitTime = 0;
    float dushSpeed = 0;
    float dushDistance = 0;
    /// The one layer that it sees through.
    int dushLayerMask = 0;
    float dushShakeLevel = 0.1f;
    SingleSoundData _dashPrepareSound;
    SingleSoundData _dashAttackSound;

    engine::Ref<engine::SpriteRenderer> sr;
    engine::Ref<engine::Animator> animator;
    engine::Vec2 oriPos{0};
    /// Half its collider's width, and that collider's height over its origin.
    float width = 0;
    float offsetY = 0;
    /// The leftmost and rightmost x of its path.
    engine::Vec2 maxRange{0};

    State state = State::move;
    engine::Ref<AttachBlock> target;
    float shootTimer = 0;
    Dash dushState = Dash::WindUp;
    float dushTimer = 0;
    float targetX = 0;
};
