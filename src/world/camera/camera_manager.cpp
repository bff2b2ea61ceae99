/*
 * Moves the camera after the cat or to a fixed zone, and adds shake, rotation and the scrolling
 * backdrop. NextPos holds the smooth position without shake; updateCam advances it, then places
 * the camera at a shaken copy rounded to the pixel grid. Background layers are updated after each
 * move, since they are placed from the camera's final position. Jumps must reset NextPos too, or
 * the next step would glide from the old place.
 */
#include "world/camera/camera_manager.h"

#include "core/audio/sound_manager.h"
#include "engine/base/device.h"
#include "engine/base/dice.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/particles.h"
#include "engine/scene/stage.h"
#include "world/camera/camera_zones.h"
#include "world/cat/player_platformer_controller.h"
#include "world/scenery/move_by_player.h"

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr Vec2 kAboveTarget{0, 0.2f};
constexpr float kGlide = 0.1f;     // of the gap, closed each step
constexpr float kAngleSnap = 0.1f; // degrees
constexpr float kGridPerUnit = 64;
constexpr float kBorderMargin = 0.75f; // units

constexpr float kShakeDecay = 0.5f; // per second
constexpr float kShakeCarryOver = 0.15f;
constexpr float kStrongestShake = 3;
constexpr float kFullShakeDistance = 3.5f; // units
constexpr float kShakeFalloff = 4;         // units

} // namespace

void CameraManager::describe(engine::Type<CameraManager>& type) {
    type.field("initialPosition", &CameraManager::initialPosition)
        .field("moveDelay", &CameraManager::moveDelay)
        .field("isFollow", &CameraManager::isFollow)
        .field("startOnCat", &CameraManager::startOnCat);
}

void CameraManager::awake() {
    _instance = this;
    camera = get<engine::Camera>();
    pixelPerfectCamera = get<engine::PixelPerfectCamera>();
}

void CameraManager::start() {
    if (const auto& cat = PlayerPlatformerController::_instance) player = &cat->object();
    if (startOnCat) object().setPosition(goal());
    NextPos = position();
    // With a size of 5 and an aspect of 1.6 this gives (8, 5) - 0.75 = (7.25, 4.25).
    border = Vec2(engine::device().aspect(), 1) * camera->orthographicSize - kBorderMargin;
}

void CameraManager::CamShake(float level, const engine::Ref<engine::Object>& source) {
    const float felt = source ? nearness(source) : 1;
    // Shakes don't simply add up: at level 1, a new shake of 0.5 gives 0.65 and changes nothing,
    // while one of 2 gives 2.15. The upper limit is applied later, in updateCam.
    shakeLevel = std::max(shakeLevel, felt * level + kShakeCarryOver * shakeLevel);
}

float CameraManager::nearness(const engine::Ref<engine::Object>& source) const {
    return SoundManager::volumeBetweenObj(&object(), source, kFullShakeDistance, kShakeFalloff);
}

void CameraManager::setFixCam(FixCam& zone, bool active) {
    if (active)
        fixCam = &zone;
    else if (fixCam == &zone)
        fixCam = nullptr;
}

void CameraManager::rotateCam(float degrees, bool instanceUpdate) {
    targetCamAngle = degrees;
    // Otherwise only the target changes, and updateCam turns towards it step by step.
    if (!instanceUpdate) return;
    currentCamAngle = degrees;
    object().setAngle(degrees);
}

void CameraManager::moveCam(float offsetX, float offsetY) {
    object().move({offsetX, offsetY});
    // Drops any glide still under way, so that the view doesn't drift back after the jump.
    NextPos = position();
    for (const auto& layer : bgs)
        if (layer) layer->addToInitialPos(offsetX, offsetY);
    // Weather is drawn around the view from where it lies in the world, so it has to jump along.
    for (const auto& weather : engine::stage().findAll<engine::ParticleSystem>())
        if (weather->space == engine::ParticleSystem::Space::Weather) weather->shift({offsetX, offsetY});
    updateBackdrop();
}

void CameraManager::cutToTarget() {
    object().setPosition(NextPos = goal());
    updateBackdrop();
}

void CameraManager::addBg(MoveByPlayer& layer) {
    bgs.emplace_back(&layer);
    // A fast display may draw a frame before the first physics step.
    layer.updatePosition(xy().x, xy().y);
}

Vec3 CameraManager::goal() const {
    if (fixCam) return initialPosition + fixCam->camPos();
    // With no cat the goal is the present position, so following stands still.
    return player ? initialPosition + Vec3(player->xy() + kAboveTarget, 0) : NextPos;
}

void CameraManager::updateCam() {
    if (!camReady()) {
        currentCamAngle += (targetCamAngle - currentCamAngle) * kGlide;
        // Closing a tenth of the gap each step never quite gets there, so the last 0.1 degree is
        // skipped.
        if (std::abs(targetCamAngle - currentCamAngle) < kAngleSnap) currentCamAngle = targetCamAngle;
        object().setAngle(currentCamAngle);
    }
    // With moveDelay a gap of 1 shrinks to 0.9, then 0.81; without it the camera is at the goal at
    // once.
    if (isFollow) NextPos = moveDelay ? glm::mix(NextPos, goal(), kGlide) : goal();

    // The strongest shake, 3, dies down in 6 seconds.
    shakeLevel = std::clamp(shakeLevel - kShakeDecay * engine::clock().step(), 0.f, kStrongestShake);
    Vec2 shaken = NextPos;
    if (shakeLevel > 0) shaken += engine::random().insideUnitCircle() * shakeLevel;
    // On the grid of 1/64 unit, 1.01 becomes 65/64 = 1.015625. NextPos itself stays unrounded, so
    // slow glides aren't lost to rounding.
    object().setPosition({glm::roundEven(shaken * kGridPerUnit) / kGridPerUnit, NextPos.z});
    updateBackdrop();
}

void CameraManager::updateBackdrop() const {
    for (const auto& layer : bgs)
        if (layer) layer->updatePosition(position().x, position().y);
}
