#pragma once

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"
#include "ui/menu/clickable_target.h"

struct Skin;

/// One cat of the house. She waits, strolls and jumps by herself, and can be picked up.
class CatHouseCat : public engine::Component, public IClickableTarget {
public:
    static void describe(engine::Type<CatHouseCat>& type);

    int Id() const { return id; }
    const engine::Ref<engine::Body>& Rig() const { return rig; }
    const engine::Ref<engine::BoxCollider>& Col() const { return col; }

    void Init(const Skin& skin);
    void ChangeSkin(const Skin& skin);
    void Highlight(bool lit);
    void UpdateMovement(float dt);
    void UpdateShadow();

    void OnClick(engine::Vec3 position) override;
    void OnDrag(engine::Vec3 position) override;
    void OnRelease() override;

    void onDisable() override { OnRelease(); }

private:
    void wrapAround();
    void WaitUpdate(float dt);
    void MoveUpdate(float dt);
    void face(bool left);
    void pose(engine::Vec2 velocity, bool grounded);

    engine::Ref<engine::Body> rig;
    engine::Ref<engine::BoxCollider> col;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// Her copy one room away: what leaves by one wall comes in by the other.
    engine::Ref<engine::SpriteRenderer> shadowRenderer;

    int id = 0;
    /// From the pointer to her, when she was picked up.
    engine::Vec2 offset{0};
    /// Seconds left of this wait or walk.
    float timer = 0;
    float jumpTimer = 0;
    /// 0 while she waits.
    float speedX = 0;
    float gravityScale = 1;
    bool dragging = false;
    bool canDrag = false;
};
