#pragma once

#include "core/updatable.h"
#include "engine/physics/body.h"

/// The layer of things that the cat's casts stop at.
inline constexpr int kSolidLayer = 0;
/// The layer that blocks, boxes and one-way platforms take while the cat is to pass through them.
inline constexpr int kPassableLayer = 9;

/// The cat's way of moving: by casting her collider and stopping short of what it meets, instead of by forces.
class PhysicsObject : public engine::Component, public IUpdatable {
public:
    struct PhysicsObjectData {
        /// What the owner wants this frame.
        engine::Vec2 targetVelocity{0};
        engine::Vec2 velocity{0};
        bool canMove = true;
        /// A cast found ground in this step or the one before.
        bool grounded = false;
        bool inWater = false;
    };

    static void describe(engine::Type<PhysicsObject>& type);

    void onEnable() override;

    bool CanUpdate() const override { return activeAndEnabled(); }
    void UpdateM() override;
    void FixedUpdateM() override;

    virtual void Save() { _phyObjData_Save = _phyObjData; }
    virtual void Load();
    virtual void Reset();

    /// Launches the body: sets its velocity itself, and spares it gravity for the next step.
    virtual void setTargetVelocity(engine::Vec2 velocity, bool forceUpdate);
    /// Adds to its velocity, and spares it gravity for the next step.
    virtual void addVelocity(engine::Vec2 change, bool forceUpdate);
    /// Adds to a second velocity that steering has no hold on, and that dies away by itself.
    void AddForce(engine::Vec2 force) { forceMove += force; }

    engine::Vec2 getVelocity() const { return Velocity(); }
    engine::Vec2 Velocity() const { return _phyObjData.velocity; }
    void SetVelocity(engine::Vec2 velocity) { _phyObjData.velocity = velocity; }
    float VelocityY() const { return _phyObjData.velocity.y; }
    void SetVelocityY(float speed) { _phyObjData.velocity.y = speed; }
    engine::Vec2 TargetVelocity() const { return _phyObjData.targetVelocity; }
    void SetTargetVelocity(engine::Vec2 velocity) { _phyObjData.targetVelocity = velocity; }
    bool CanMove() const { return _phyObjData.canMove; }
    void SetCanMove(bool on) { _phyObjData.canMove = on; }
    bool IsGrounded() const { return _phyObjData.grounded; }
    void SetIsGrounded(bool on) { _phyObjData.grounded = on; }
    bool InWater() const { return _phyObjData.inWater; }
    void SetInWater(bool on) { _phyObjData.inWater = on; }
    engine::Ref<engine::Body> Rb2d() const { return rb2d; }

protected:
    /// Fills in the target velocity, once a frame.
    virtual void ComputeVelocity() {}

    /// A surface whose normal points up by more than this is ground.
    float minGroundNormalY = 0.65f;
    float gravityModifier = 1;
    /// The longest single move; 0 or less for no limit.
    float maxDistance = 10;
    int ignoreLayer = kPassableLayer;
    /// Each step replaces the whole velocity by the target.
    bool noChangeOnAir = false;
    /// The share of the force move that is lost in each step, and the units per second lost in each second.
    float _forceLerp = 0.02f;
    float _forceDrag = 0.1f;
    /// The fastest that gravity makes it sink; negative for no limit.
    float waterGravityMaxSpeed = -1;

    engine::Ref<engine::Body> rb2d;
    engine::Vec2 groundNormal{0};
    bool jumpFrameSkip = false;
    bool velocityForceUpdate = false;
    engine::Vec2 forceMove{0};
    PhysicsObjectData _phyObjData;
    PhysicsObjectData _phyObjData_Save{.canMove = false};

private:
    enum class Heading { Horizontal, Vertical };

    void applyGravity(float seconds);
    void steer(float seconds);
    /// Moves as far as it can, and takes out of `velocity` what runs into the surfaces it meets.
    void move(engine::Vec2 displacement, Heading heading, engine::Vec2& velocity);
    void decayForceMove(float seconds);
    void slipIntoWhatIsAbove(float rise);
    void stopSlipping();

    engine::Filter contactFilter;
    std::array<engine::Hit, 16> hitBuffer;
    /// The blocks and boxes that it has jumped into from below.
    std::vector<engine::Ref<engine::Collider>> slippingThrough;
};
