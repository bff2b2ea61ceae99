/*
 * Passes the cat's whereabouts on to the camera. FixCam claims the camera when she enters its
 * trigger, releases it when she leaves unless cannotLeave is set, and works out in camPos the
 * point to show. PlayerLooper shifts cat and camera by the same amount, so the jump does not show.
 */
#include "world/camera/camera_zones.h"

#include "engine/physics/collider.h"
#include "engine/scene/gizmos.h"
#include "world/camera/camera_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"

void FixCam::describe(engine::Type<FixCam>& type) {
    type.field("offsetRate", &FixCam::offsetRate)
        .field("camCenter", &FixCam::camCenter)
        .field("activing", &FixCam::activing)
        .field("cannotLeave", &FixCam::cannotLeave);
    type.method("Activate", &FixCam::Activate);
}

// With cannotLeave set, the exit trigger does not release the camera, so a call here does, whether
// it switches the zone on or off.
void FixCam::Activate(bool on) {
    activing = on;
    if (const auto zone = get<engine::BoxCollider>()) zone->setEnabled(on);
    if (cannotLeave) holdCamera(false);
}

engine::Vec3 FixCam::camPos() const {
    const engine::Vec2 point = xy() + camCenter;
    const auto& cat = PlayerPlatformerController::_instance;
    // With the point at x 10, the cat at 14 and a rate of 0.25, this gives 11.
    return {cat ? point + offsetRate * (cat->xy() - point) : point, 0};
}

void FixCam::onTriggerEnter(engine::Collider& other) {
    if (isCat(other)) holdCamera(true);
}

void FixCam::onTriggerExit(engine::Collider& other) {
    if (isCat(other) && !cannotLeave) holdCamera(false);
}

void FixCam::drawGizmos(engine::Gizmos& gizmos) const {
    gizmos.dot(xy() + camCenter, engine::Gizmos::kGreen);
}

void FixCam::holdCamera(bool hold) {
    if (CameraManager::_instance) CameraManager::_instance->setFixCam(*this, hold);
}

void PlayerLooper::update() {
    const auto& cat = PlayerPlatformerController::_instance;
    if (!cat || cat->isDead || std::abs(cat->position().x) <= borderAndOffset.x) return;
    // With a border of 20 and an offset of 40, a cat at 21 lands at -19. The landing place has to
    // lie inside the border, or the next update carries her back.
    const float shift = cat->position().x >= 0 ? -borderAndOffset.y : borderAndOffset.y;
    cat->object().move({shift, 0});
    if (CameraManager::_instance) CameraManager::_instance->moveCam(shift, 0);
}
