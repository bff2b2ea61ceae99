#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/slider_joint.h"

class PressurePlate;

/// A spring arm. It draws a block in, holds its own plate down while it pushes the block slowly out, and starts over.
class ShooterBlock : public engine::Component {
public:
    enum class ShooterState { idle, shooting };

    static void describe(engine::Type<ShooterBlock>& type);

    /// Takes hold of a block for good.
    void setPush(engine::Object& block);

    void validate() const override;
    void start() override;
    void update() override;

private:
    void setState(ShooterState next);
    void placeArm(float reach);

    engine::Ref<engine::Object> handHead;
    engine::Ref<engine::Object> handBody;
    /// Idle, and shooting.
    std::vector<const engine::Sprite*> shooterSprites;
    /// Of the block, while it is drawn in.
    float mass = 0.5f;

    engine::Ref<engine::SliderJoint> sj;
    engine::Ref<PressurePlate> pp;
    engine::Ref<engine::Object> pushBlock;
    float jmSpeed = 0;
    /// The side the arm is on, which is that of its first child.
    float sign = 1;
    ShooterState state = ShooterState::idle;
};

/// A spring arm's loading zone: it hands over the first block or box that comes in.
class TimeBlockTrigger : public engine::Component {
public:
    static void describe(engine::Type<TimeBlockTrigger>& type) { type.field("sb", &TimeBlockTrigger::sb); }

    void onTriggerEnter(engine::Collider& other) override;

private:
    engine::Ref<ShooterBlock> sb;
    bool toke = false;
};
