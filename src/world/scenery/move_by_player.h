#pragma once

#include "engine/scene/component.h"

/// A parallax layer, which the level's camera draws along at a share of its own movement.
class MoveByPlayer : public engine::Component {
public:
    static void describe(engine::Type<MoveByPlayer>& type);

    void start() override;

    /// Follows a camera that stands at (x, y).
    void updatePosition(float x, float y);
    /// The camera is about to jump this far. The layer will jump as far sideways, so that the view stays the same.
    void addToInitialPos(float offset_x, float offset_y) { offset += engine::Vec2(offset_x, offset_y); }

private:
    engine::Vec3 initialPosition{0};
    engine::Vec2 offset{0};
    /// 1 is fixed to the camera, 0 to the world.
    float rate = 1;
    /// Its square is the vertical share. 0 means the same as `rate`.
    float rateY = 0;
    bool initFromCustomPos = false;
    engine::Vec3 customPos{0};
};

/// A layer that stretches a sprite of one square unit over the camera's view.
class ScreenRenderTexture : public MoveByPlayer {
public:
    void start() override;
};
