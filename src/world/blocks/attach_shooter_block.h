#pragma once

#include "world/blocks/attach_block.h"

/// A lantern that spins while the cat is in it, and fires her out of its top when she leaves.
class AttachShooterBlock : public AttachBlock {
public:
    static void describe(engine::Type<AttachShooterBlock>& type);

    /// Its animation calls this, after winding up.
    void Shoot();

    bool CanSelectOther() const override { return false; }
    void UpdateM() override;
    void validate() const override;
    void onDestroy() override;

protected:
    void OnAttached(const engine::Ref<Block>& lastObject) override;
    void OnUnAttached() override;
    /// Its rest begins with the shot.
    void OnChangeBlock() override {}

private:
    /// Degrees per second.
    float _rotateSpeed = 0;
    bool _clockwise = true;
    /// Units per second.
    float _shootForce = 0;
    /// How far from its centre she comes out.
    float _shootStartOffset = 0;

    float _currentRotateSpeed = 0;
    bool windingUp = false;
};
