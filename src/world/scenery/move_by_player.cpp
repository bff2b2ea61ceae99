/*
 * Places layers from the camera position passed to updatePosition(), after start() has fixed their
 * origin and signed them up with the camera manager.
 */
#include "world/scenery/move_by_player.h"

#include "engine/graphics/camera.h"
#include "world/camera/camera_manager.h"

void MoveByPlayer::describe(engine::Type<MoveByPlayer>& type) {
    type.field("rate", &MoveByPlayer::rate)
        .field("rateY", &MoveByPlayer::rateY)
        .field("initFromCustomPos", &MoveByPlayer::initFromCustomPos)
        .field("customPos", &MoveByPlayer::customPos);
}

void MoveByPlayer::start() {
    initialPosition = initFromCustomPos ? customPos : position();
    if (rateY == 0) rateY = rate;
    if (CameraManager::_instance) CameraManager::_instance->addBg(*this);
}

void MoveByPlayer::updatePosition(float x, float y) {
    // If the camera jumps by 8 at a rate of 0.25, the layer moves 2 + 6 = 8 sideways.
    object().setPosition(initialPosition + engine::Vec3(rate * x + offset.x * (1 - rate), rateY * rateY * y, 0));
}

void ScreenRenderTexture::start() {
    MoveByPlayer::start();
    object().setLocalScale(2.f * engine::Camera::main()->halfSize());
}
