#pragma once

#include "world/blocks/block.h"

namespace engine {
class Animator;
class ParticleSystem;
class SpriteRenderer;
struct Sprite;
} // namespace engine

/// A lantern: the cat hides inside it, moves with it, and leaves by jumping out or straight into another.
class AttachBlock : public Block {
public:
    static void describe(engine::Type<AttachBlock>& type);

    /// The lantern the cat is in, if any.
    static engine::Ref<AttachBlock> occupied() { return selectedObject.as<AttachBlock>(); }

    /// An inactive lantern can't be chosen, though a cat that is inside may stay.
    void activeBlock(bool active);
    void activeBlock(int active) { activeBlock(active == 1); }
    /// Shuts it for `recoverTime`.
    void EnterCooldown();

    bool conditionCheck() const override { return isActive && Block::conditionCheck(); }
    bool keepsCatHidden() const override { return true; }
    void selectObject(bool on, const engine::Ref<Block>& lastObject) override;

    void UpdateM() override;
    void validate() const override;
    void start() override;
    void onDestroy() override;

    /// Where the hidden cat sits.
    engine::Vec2 placeOffset{0, 0.5f};

protected:
    /// How fast the cat pops out upwards.
    static constexpr engine::Vec2 kExitVelocity{0, 2};

    virtual void OnAttached(const engine::Ref<Block>& lastObject);
    virtual void OnUnAttached();
    /// It is no longer the selection, whether or not the cat has come out.
    virtual void OnChangeBlock() { EnterCooldown(); }
    virtual void OnAttachChangeFinal(bool /*attached*/) {}

    /// Whether her face shows in its window.
    virtual bool looksOccupied() const { return selected(); }

    /// Shows the cat again where she is; the caller places and launches her.
    static void releaseCat();
    /// Puts the glow of possession behind that block.
    static void moveAttachEffectTo(const Block& block);

    /// The cat comes out with the velocity that her body had when she went in.
    bool storeSpeed = false;
    engine::Vec2 playerStoredSpeed{0};
    engine::Ref<engine::Animator> animator;

private:
    void updateLook();

    static inline engine::Ref<engine::ParticleSystem> attachEffect;

    /// Without an animator: how it looks when usable, and when not.
    std::vector<const engine::Sprite*> sprites;
    engine::Ref<engine::SpriteRenderer> sr;
    /// Shown while the cat is inside.
    engine::Ref<engine::Object> occupiedLook;
    float recoverTime = 0;
    float recoverTimer = 0;
    bool disableSpriteUpdate = false;
    bool isActive = true;
};
