#pragma once

#include "world/cat/physics_object.h"

namespace engine {
class Animator;
class BoxCollider;
class SpriteRenderer;
struct Template;
} // namespace engine

class Block;
class ChapterSetting_Cat;
class CheckPoint;
class JumpSmoke;
class PressurePlate;
class WaterBubble;
class StoryTrigger;

/// What, beside `allowControl`, takes the cat out of the player's hands.
enum class ControlFlags { None = 0, Block = 1 };

/// The cat. Her movement is in this class's own source file, her aim and her death in the two beside it.
class PlayerPlatformerController : public PhysicsObject {
public:
    static inline engine::Ref<PlayerPlatformerController> _instance;
    /// Deaths in this level, through its reloads.
    static inline int totalDead = 0;
    /// Deaths that count towards the next interstitial, and how many of them it takes.
    static inline int deadCount = 0;
    static inline int playAdDeadTime = 4;
    static inline bool debugInvincible = false;

    static void describe(engine::Type<PlayerPlatformerController>& type);
    static void setPlayAdDeadTime(int deaths) { playAdDeadTime = deaths; }

    /// Takes a chapter's tuning; null changes nothing.
    void Init(const ChapterSetting_Cat* setting);
    void UpdateM() override;
    void FixedUpdateM() override;
    /// With `forceUpdate` her steering starts from rest too.
    void setTargetVelocity(engine::Vec2 velocity, bool forceUpdate) override;

    /// True starts a death. False is its end, which her own timer calls.
    void die(bool initDie, const std::string& killer);
    /// Takes her out of the world while she is inside something, and puts her back.
    void Hide(bool hidden);
    void createSpawnEffect();

    /// The action button.
    void activeAttach();
    /// Forgets the target and puts the lock arrow away.
    void UntargetBlock();
    /// Forgets the target and leaves the lock arrow where it is.
    void deselectArrow();

    // The on-screen buttons.
    void OnLeftDown(bool pressed);
    void OnRightDown(bool pressed);
    void jump(bool pressed);
    void down(bool /*pressed*/) {}
    void resetKey();

    bool AllowControl() const { return allowControl && AllowControlFlag == ControlFlags::None; }
    bool Invincible() const { return invincible || StoryInvincible || debugInvincible; }
    bool BubbleCovered() const { return bool(waterBubble); }
    /// The bubble that carries her, if any.
    const engine::Ref<::WaterBubble>& WaterBubble() const { return waterBubble; }
    void SetWaterBubble(const engine::Ref<::WaterBubble>& bubble);
    float MaxSpeed() const { return maxSpeed * maxSpeedModifier; }
    float GravityModifier() const { return gravityModifier; }
    void SetGravityModifier(float modifier) { gravityModifier = modifier; }
    /// The smoothed steering, from -1 to 1, and how fast it is changing.
    float Steering() const { return steeringValue; }
    float SteeringRate() const { return steeringVelocity; }
    int controlDirection() const;
    static int ControlDirectionVertical();
    const engine::Ref<engine::SpriteRenderer>& SpriteRenderer() const { return spriteRenderer; }
    const engine::Ref<engine::BoxCollider>& Collider() const { return objCollider; }

    void awake() override;
    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

    bool allowControl = true;
    ControlFlags AllowControlFlag = ControlFlags::None;
    bool gamePaused = false;
    bool isDead = false;
    bool invincible = false;
    bool StoryInvincible = false;
    /// She dies of the fall below this height.
    float deadHeight = -10;
    /// How far away a block can be chosen.
    float attachRange = 3.5f;
    /// Added to wherever she steers.
    engine::Vec2 continuedMovement{0};

    // What she is standing in, for the action button.
    engine::Ref<CheckPoint> CheckPointAd;
    engine::Ref<StoryTrigger> storyZone;
    engine::Ref<PressurePlate> pressZone;
    /// The ad checkpoint that a rewarded video pays for, even if she has walked on.
    engine::Ref<CheckPoint> LastCheckPointAd;

protected:
    void ComputeVelocity() override;

private:
    void UpdateMove();
    void SetJump();
    void steer();
    void tryJump();
    void clearJump();
    void WaterFixedUpdate();
    void carryBubble() const;
    void playMoveSound();
    void playDropSound();

    void UpdateBlock();
    engine::Ref<Block> chooseTarget() const;

    void UpdateDie();
    void beginDeath(const std::string& killer);
    static void settleDeath();

    // Tuning. Speeds are units per second.
    float maxSpeed = 7;
    float jumpTakeOffSpeed = 7;
    float waterJumpSpeed = 3;
    float _waterMaxSpeedModifier = 0.6f;
    float origanalGra = 1;
    float waterGra = 0.4f;
    float origanalGraRb2d = 1;
    float pushForce = 0;
    /// She can't jump.
    bool shipMode = false;

    const engine::Template* deadEffect = nullptr;
    const engine::Template* spawnEffect = nullptr;
    engine::Ref<JumpSmoke> jumpSmoke;
    engine::Ref<engine::Object> lockArrow;
    engine::Ref<::WaterBubble> waterBubble;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::BoxCollider> objCollider;

    bool isLeftDown = false;
    bool isRightDown = false;
    float steeringValue = 0;
    float steeringVelocity = 0;
    float speedModifier = 1;
    float maxSpeedModifier = 1;
    /// A jump is wanted in this frame.
    bool jumpDown = false;
    /// Seconds for which a press of the jump button is still remembered.
    float jumpTime = 0;
    bool playedJumpSound = false;
    /// Seconds since the last stroke, or since she fell in.
    float waterJumpTimer = 0;
    /// Seconds left of the present half of her death.
    float dead = -1;
    bool fadingToBlack = false;
};
