#pragma once

#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

/// How something that was spawned moves: it may slide in, then waits, then flies, freely or to a point.
class Mover : public engine::Component {
public:
    static void describe(engine::Type<Mover>& type);

    /// Eases from 0 to 1.
    static float ParametricBlend(float t) { return t * t / (2 * (t * t - t) + 1); }
    /// 0 at both ends and 1 in the middle.
    static float sinEase(float t);
    /// In degrees, from -90 to 270.
    static float angleFormDir(float x, float y);
    static engine::Vec3 DirFromAngle(float angleInDegree) { return {engine::direction(angleInDegree), 0}; }

    /// It faces the target, and aims at it while it waits. With `updateOffset` it slides in towards it too.
    Mover& setChaseTarget(const engine::Ref<engine::Object>& target, bool updateOffset);
    /// Turns its motion that way, at the same pace.
    Mover& changeDirection(engine::Vec3 direction, bool updateOffset);
    /// `offset` is how far a timed flight bulges at its middle.
    Mover& setTargetPos(engine::Vec3 target, engine::Vec3 offset);
    Mover& setSpeed(float newSpeed);
    Mover& setMoveTime(float seconds);
    Mover& setCallback(int newId, const engine::Ref<engine::Object>& receiver);

    void awake() override;
    void start() override { _spawnSound.Play(); }
    void update() override;

    bool canMove = true;

private:
    void face(engine::Vec2 direction) const;
    void moveIn();
    void wait();
    void flyFreely();
    void flyTimed();

    /// At the end of a timed flight it sends "moverCallback" with its id.
    int id = 0;
    engine::Ref<engine::Object> callBackObject;
    /// Seconds; 0 or less for ever.
    float lifeTime = 3;

    engine::Vec3 moveInPosOffset{0};
    float offsetMoveTime = 0;
    /// It slides in from the top edge of the view, wherever that goes.
    bool offsetMoveFollowCam = false;
    float waitTime = 0;
    engine::Vec3 baseSpeed{0};
    engine::Vec3 acceleration{0};
    bool useTargetPos = false;
    bool useMoveTime = false;
    float moveTime = 0;
    engine::Vec3 targetPos{0};
    engine::Vec3 targetPosOffset{0};
    SingleSoundData _spawnSound;
    SingleSoundData _shootSound;

    engine::Ref<engine::Object> chaseTarget;
    engine::Vec3 initialPos{0};
    engine::Vec3 speed{0};
    float offsetMoveTimer = 0;
    bool offsetMoveFinished = false;
    float waitTimer = 0;
    float moveTimer = 0;
};
