/*
 * Turns input into the cat's walking, jumping and swimming on top of PhysicsObject. In each frame
 * UpdateM reads the buttons and has the base class ask ComputeVelocity for the target velocity,
 * then sees to death and aim. In each physics step FixedUpdateM settles the water state, lets the
 * base class move her, and feeds the animator and the bubble. Frames and steps meet in shared
 * state: jumpTime is set by a press and runs down in the steps, and the grounded and water flags
 * found in the steps decide in tryJump what a press does.
 */
#include "world/cat/player_platformer_controller.h"

#include "core/audio/sound_manager.h"
#include "core/data/chapter_setting.h"
#include "core/game_manager.h"
#include "core/progress/data_manager.h"
#include "core/progress/item_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/input/input.h"
#include "engine/math/easing.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "services/crashlytics_reporter.h"
#include "world/blocks/attach_block.h"
#include "world/cat/cat_effects.h"
#include "world/goals/check_point.h"
#include "world/tags.h"
#include "world/water/water_bubble.h"
#include "world/water/water_manager_interface.h"

using engine::Vec2;
using Action = CrashlyticsReporter::PlayerAction;

namespace {

constexpr float kJumpBuffer = 0.2f;      // seconds
constexpr float kSpeedUpTime = 0.12f;    // seconds
constexpr float kSlowDownTime = 0.10f;   // seconds
constexpr float kSteeringAtRest = 0.05f; // of full steering
constexpr float kSteeringToTurn = 0.01f; // of full steering

constexpr Vec2 kWaterProbe{0, -0.15f};
constexpr float kWaterThreshold = 0.15f;
constexpr float kSplashSlowing = 0.7f;
constexpr float kWaterDrag = 0.9f; // of her vertical speed, kept each step
constexpr float kWaterJumpFactor = 0.65f;
constexpr float kStrokeInterval = 0.1f; // seconds
constexpr float kWaterSmokeSpeed = 0.4f;
constexpr engine::Vec3 kBubbleInFront{0, 0, -0.01f};

constexpr float kSpawnEffectLife = 1.5f; // seconds
constexpr float kUnitsPerDistanceStat = 1000;

void playSound(std::string_view name) {
    if (SoundManager::_instance) SoundManager::_instance->playCharacterSound(name);
}

} // namespace

void PlayerPlatformerController::describe(engine::Type<PlayerPlatformerController>& type) {
    using Cat = PlayerPlatformerController;
    type.base<PhysicsObject>()
        .field("deadEffect", &Cat::deadEffect)
        .field("spawnEffect", &Cat::spawnEffect)
        .field("jumpSmoke", &Cat::jumpSmoke)
        .field("lockArrow", &Cat::lockArrow)
        .field("deadHeight", &Cat::deadHeight)
        .field("maxSpeed", &Cat::maxSpeed)
        .field("jumpTakeOffSpeed", &Cat::jumpTakeOffSpeed)
        .field("pushForce", &Cat::pushForce)
        .field("attachRange", &Cat::attachRange)
        .field("allowControl", &Cat::allowControl)
        .field("shipMode", &Cat::shipMode)
        .field("continuedMovement", &Cat::continuedMovement);
    type.method("OnLeftDown", &Cat::OnLeftDown)
        .method("OnRightDown", &Cat::OnRightDown)
        .method("jump", &Cat::jump)
        .method("down", &Cat::down)
        .method("activeAttach", &Cat::activeAttach)
        .method("playMoveSound", &Cat::playMoveSound)
        .method("playDropSound", &Cat::playDropSound);
}

void PlayerPlatformerController::awake() {
    _instance = this;
    spriteRenderer = get<engine::SpriteRenderer>();
    animator = get<engine::Animator>();
    objCollider = get<engine::BoxCollider>();

    // Both hang on blocks and platforms at times, and those can be destroyed.
    object().outlivesParent = true;
    if (lockArrow) lockArrow->outlivesParent = true;

    // A position of (0, 0) stands for no checkpoint, and she then stays where she is.
    if (const Vec2 checkpoint = CheckPoint::getCheckPointPosition(); checkpoint != Vec2(0))
        object().setPosition({checkpoint, 0});
    if (ItemManager::_instance) ItemManager::_instance->loadSkin(*animator);
}

void PlayerPlatformerController::start() {
    // Wins over the checkpoint position taken in awake.
    if (GameManager::positionOverride) object().setPosition(*GameManager::positionOverride);
    // Remembered because Hide and the water code overwrite gravityModifier and later go back to
    // this value.
    origanalGra = gravityModifier;
    origanalGraRb2d = Rb2d()->gravityScale();
}

void PlayerPlatformerController::Init(const ChapterSetting_Cat* setting) {
    if (!setting) return;
    maxSpeed = setting->MaxSpeed();
    jumpTakeOffSpeed = setting->JumpTakeOffSpeed();
    origanalGra = setting->GravityModifier();
    _waterMaxSpeedModifier = setting->WaterMaxSpeedModifier();
    waterJumpSpeed = setting->WaterJumpTakeOffSpeed();
    waterGra = setting->WaterGravityModifier();
    waterGravityMaxSpeed = setting->WaterGravityMaxSpeed();
    // Applied at once, so the new settings also hold in a level without a water manager, where
    // WaterFixedUpdate returns early.
    gravityModifier = InWater() ? waterGra : origanalGra;
    maxSpeedModifier = InWater() ? _waterMaxSpeedModifier : 1;
}

void PlayerPlatformerController::UpdateM() {
    if (gamePaused) return;
    UpdateMove();
    UpdateDie();
    UpdateBlock();
}

void PlayerPlatformerController::UpdateMove() {
    if (engine::input().pressed(engine::Button::Jump)) SetJump();
    // Derived afresh from jumpTime at each call, so a press stays on offer to tryJump until it is
    // used or runs out.
    jumpDown = jumpTime > 0 && !shipMode;
    if (engine::input().pressed(engine::Button::Active)) activeAttach();

    PhysicsObject::UpdateM();

    // tryJump has had its turn by now and clears jumpDown when it uses the press, so one press
    // cannot both jump and click the lantern.
    if (const auto lantern = jumpDown ? AttachBlock::occupied() : nullptr) {
        lantern->clickOn();
        clearJump();
    }
    waterJumpTimer = std::min(waterJumpTimer + engine::deltaTime(), 1.f);
}

void PlayerPlatformerController::SetJump() {
    if (!AllowControl()) return;
    // FixedUpdateM runs this down: a press 0.15 s before landing still jumps, one 0.25 s before
    // has lapsed.
    jumpTime = kJumpBuffer;
    CrashlyticsReporter::SetLastActionKey(Action::Jump);
}

void PlayerPlatformerController::clearJump() {
    jumpDown = false;
    jumpTime = 0;
}

int PlayerPlatformerController::controlDirection() const {
    const int axis = engine::input().axis(engine::Axis::Horizontal);
    // A non-zero axis wins over the two button flags, and both flags together cancel out to 0.
    return axis != 0 ? axis : isRightDown - isLeftDown;
}

int PlayerPlatformerController::ControlDirectionVertical() {
    return engine::input().axis(engine::Axis::Vertical);
}

void PlayerPlatformerController::ComputeVelocity() {
    steer();
    // Steering goes on easing without control, but it counts as 0 here.
    const float move = AllowControl() ? steeringValue : 0;
    if (jumpDown)
        tryJump();
    else
        playedJumpSound = false;
    // Within the threshold she keeps the way she last faced, so coming to rest does not turn her.
    if (std::abs(move) > kSteeringToTurn) spriteRenderer->flipX = move < 0;
    SetTargetVelocity(continuedMovement + Vec2(move * MaxSpeed() * speedModifier, 0));
}

void PlayerPlatformerController::steer() {
    const int direction = controlDirection();
    steeringValue = engine::smoothDamp(steeringValue, static_cast<float>(direction), steeringVelocity,
                                       direction != 0 ? kSpeedUpTime : kSlowDownTime, engine::deltaTime());
    // Easing nears 0 ever more slowly, so the last twentieth is cut off to stop her creeping.
    if (direction == 0 && std::abs(steeringValue) <= kSteeringAtRest) steeringValue = 0;
}

void PlayerPlatformerController::tryJump() {
    if (IsGrounded()) {
        if (!std::exchange(playedJumpSound, true)) playSound("jump");
        // Sets the speed instead of adding to it, so a fall does not weaken the jump. A take-off
        // speed of 10 becomes 6.5 in water.
        SetVelocityY(jumpTakeOffSpeed * (InWater() ? kWaterJumpFactor : 1));
        clearJump();
        DataManager::addData(DataManager::kJumps, 1);
    } else if (InWater() && !BubbleCovered() && waterJumpTimer > kStrokeInterval) {
        clearJump();
        // With a stroke speed of 3, a speed of -1 becomes 2, 1 becomes 3, and 5 stays. The press
        // and the interval are spent either way.
        if (VelocityY() < waterJumpSpeed) SetVelocityY(std::min(VelocityY() + waterJumpSpeed, waterJumpSpeed));
        waterJumpTimer = 0;
    }
}

void PlayerPlatformerController::FixedUpdateM() {
    const float step = engine::clock().step();
    // Comes before the base step, which uses the water flag, gravity and velocity set here.
    WaterFixedUpdate();
    PhysicsObject::FixedUpdateM();
    if (jumpTime > 0) jumpTime -= step;

    animator->setBool("grounded", IsGrounded());
    // Leaves out continuedMovement, so being carried along does not look like walking.
    animator->setFloat("velocityX", std::abs(Velocity().x - continuedMovement.x) / MaxSpeed());
    animator->setFloat("velocityY", VelocityY() >= 0 ? 1 : -1);
    // Counts the speed she is asked for, not the way she made, so walking against a wall adds
    // distance too.
    DataManager::addData(DataManager::kMoveDistance, std::abs(TargetVelocity().x) * step / kUnitsPerDistanceStat);
    carryBubble();
}

void PlayerPlatformerController::SetWaterBubble(const engine::Ref<::WaterBubble>& bubble) {
    waterBubble = bubble;
    carryBubble();
}

void PlayerPlatformerController::carryBubble() const {
    if (waterBubble) waterBubble->object().setPosition(position() + kBubbleInFront);
}

void PlayerPlatformerController::WaterFixedUpdate() {
    const IWaterManager* water = GameManager::WaterManager();
    if (!water) return;

    const bool wasInWater = InWater();
    bool inWater = false;
    const float depth = water->IsInWaterAndTrigger(xy() + kWaterProbe, wasInWater, inWater, kWaterThreshold);
    SetInWater(inWater);
    // Afloat she bobs across the threshold, which must not break her stroke.
    animator->setBool("inWater", depth > 0);
    if (inWater && !wasInWater) {
        // The target is slowed as well, since on the ground steering would copy the full value
        // straight into the velocity.
        SetTargetVelocity(TargetVelocity() * kSplashSlowing);
        SetVelocity(Velocity() * kSplashSlowing);
        // Holds back the first stroke until more than 0.1 s after the splash.
        waterJumpTimer = 0;
    }

    gravityModifier = inWater && BubbleCovered() ? waterGra : origanalGra;
    maxSpeedModifier = inWater ? _waterMaxSpeedModifier : 1;
    if (!inWater) {
        speedModifier = 1;
    } else if (!BubbleCovered()) {
        const float step = engine::clock().step();
        // addVelocity also spares her gravity in the base step that follows, so without a bubble
        // this push alone lifts her. A depth of 0.5, an acceleration of 20 and a step of 0.02 add
        // 0.2.
        addVelocity({0, depth * water->CatFloatingAcceleration() * step}, false);
        SetVelocityY(engine::smoothStep(VelocityY() * kWaterDrag, 0, step));
    }
}

void PlayerPlatformerController::setTargetVelocity(Vec2 velocity, bool forceUpdate) {
    PhysicsObject::setTargetVelocity(velocity, forceUpdate);
    // Drops the steering built up before the launch, which would otherwise go on acting in the
    // next frame.
    if (forceUpdate) steeringValue = 0;
}

// Takes her out of play and back; movement, sprite, collider and gravity switch together. The
// gravity scale put back is the one kept by start, so start must have run before she is shown
// again.
void PlayerPlatformerController::Hide(bool hidden) {
    // A block that lets go of a cat who died inside it must not bring her back.
    if (isDead && !hidden) return;
    SetCanMove(!hidden);
    animator->setBool("dead", hidden);
    spriteRenderer->setEnabled(!hidden);
    objCollider->setEnabled(!hidden);
    Rb2d()->setKind(hidden ? engine::Body::Kind::Kinematic : engine::Body::Kind::Dynamic);
    if (hidden) Rb2d()->setVelocity(Vec2(0));
    Rb2d()->setGravityScale(hidden ? 0 : origanalGraRb2d);
    gravityModifier = hidden ? 0 : origanalGra;
}

void PlayerPlatformerController::createSpawnEffect() {
    if (!spawnEffect) return;
    // Reads positionOverride itself, so the effect is in the right place even before start has
    // moved her there.
    engine::stage()
        .instantiate(*spawnEffect, GameManager::positionOverride.value_or(position()))
        ->destroy(kSpawnEffectLife);
}

void PlayerPlatformerController::OnLeftDown(bool pressed) {
    isLeftDown = pressed;
    CrashlyticsReporter::SetLastActionKey(pressed ? Action::LeftDown : Action::LeftUp);
}

void PlayerPlatformerController::OnRightDown(bool pressed) {
    isRightDown = pressed;
    CrashlyticsReporter::SetLastActionKey(pressed ? Action::RightDown : Action::RightUp);
}

void PlayerPlatformerController::jump(bool pressed) {
    if (pressed) SetJump();
}

// Forgets held buttons, so she eases to a stop instead of walking on until a release arrives, and
// drops a jump still waiting.
void PlayerPlatformerController::resetKey() {
    isLeftDown = isRightDown = false;
    jumpTime = 0;
}

void PlayerPlatformerController::playMoveSound() {
    playSound("move");
}

void PlayerPlatformerController::playDropSound() {
    playSound("onGround");
    if (jumpSmoke) jumpSmoke->spawnSmoke(InWater() ? kWaterSmokeSpeed : 1);
}

void PlayerPlatformerController::onCollisionStay(const engine::Collision& collision) {
    const auto body = collision.other.body();
    if (collision.other.object().tag != tags::kObject || !body || collision.contacts.empty() || !IsGrounded()) return;
    const Vec2 contact = collision.contacts.front().point;
    // A first contact below her position, as with a box under her feet, gets no push. Otherwise
    // the force points away from her: a contact on her right is pushed to the right.
    if (contact.y >= position().y) body->addForce({contact.x >= position().x ? pushForce : -pushForce, 0});
}
