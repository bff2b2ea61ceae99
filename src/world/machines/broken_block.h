#pragma once

#include "engine/scene/component.h"

/// A ledge that trembles once it is stood on, breaks, and grows back. Its first child is its picture.
class BrokenBlock : public engine::Component {
public:
    enum class BrokenState { idle, breaking, broken };

    static void describe(engine::Type<BrokenBlock>& type);

    void validate() const override;
    void start() override { spriteObj = object().child(0); }
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override { onCollisionEnter(collision); }

private:
    void setState(BrokenState next);

    /// Seconds.
    float breakTime = 1;
    float recoverTime = 1.5f;

    engine::Ref<engine::Object> spriteObj;
    BrokenState state = BrokenState::idle;
    float breakTimer = 0;
};
