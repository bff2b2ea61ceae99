/*
 * Follows one pointer, a finger or the mouse, and turns its movement into a drag speed and a swipe
 * distance that other menu code reads from static members. A press starts new samples and may pick
 * up a target, drags feed both, and the release ends the swipe and leaves a fling. Between presses
 * the fling dies away.
 */
#include "ui/menu/input_manager.h"

#include "engine/base/device.h"
#include "engine/base/run_state.h"
#include "engine/graphics/camera.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/ui/interface.h"

using engine::Phase;

namespace {

/// How one kind of pointer's movement turns into speed.
struct Feel {
    // With the mouse's 15 and a frame of 0.02 s, smoothstep(0.3) is 0.216, so 78.4% of the speed
    // is kept. A frame of 1/15 s or more stops it.
    float decay; // a second
    float speedFactor;
    float flingFactor;
};

constexpr Feel kFinger{10, 0.3f, 0.1f};
constexpr Feel kMouse{15, 1, 0.2f};
constexpr std::size_t kSamples = 5;

const engine::RunState kRunState{InputManager::dragSpeed, InputManager::uncontrolDragSpeed, InputManager::moveRate,
                                 InputManager::canDrag, InputManager::holdDown};

} // namespace

void InputManager::awake() {
    _instance = this;
    isMobile = engine::device().touch;
}

void InputManager::update() {
    const Feel& feel = isMobile ? kFinger : kMouse;
    const engine::Pointer* const pointer = isMobile ? engine::input().firstTouch() : engine::input().mouse();

    holdDown = pointer && (isMobile || pointer->phase != Phase::Ended);
    // Runs before the pointer is handled, so a fling set by release() in this frame starts
    // undiminished.
    if (!holdDown) {
        const float kept = 1 - glm::smoothstep(0.f, 1.f, feel.decay * engine::deltaTime());
        dragSpeed *= kept;
        uncontrolDragSpeed *= kept;
    }

    if (pointer) {
        touchPos = pointer->position;
        if (pointer->phase == Phase::Began)
            press();
        else if (pointer->phase == Phase::Ended)
            release(feel.flingFactor);
        else if (pointer->phase == Phase::Moved || !isMobile)
            drag(feel.speedFactor);
    }
    // Copied last, to carry this frame's speed. While `canDrag` is false the old value stays and
    // decays.
    if (canDrag) uncontrolDragSpeed = dragSpeed;
}

void InputManager::press() {
    lastPos = {touchPos};
    dragSpeed = 0;

    const auto point = worldPoint();
    // Anything of the interface under the pointer hides the targets behind it.
    if (!point || engine::ui::interface().objectAt(touchPos)) return;
    const auto collider = engine::physics().overlapPoint(*point, engine::layerBit(IClickableTarget::kLayer));
    if (const auto target = collider ? collider->get<IClickableTarget>() : nullptr) {
        selectedTarget = target;
        target->OnClick(*point);
    }
}

void InputManager::drag(float speedFactor) {
    if (const auto point = worldPoint(); point && selectedTarget) selectedTarget->OnDrag(*point);

    // Without samples there is nothing to measure from, so the first step counts as 0.
    const float moved = lastPos.empty() ? 0 : touchPos.x - lastPos.back().x;
    lastPos.push_back(touchPos);
    if (lastPos.size() > kSamples) lastPos.erase(lastPos.begin());
    dragSpeed = moved * speedFactor;
    // On a screen 1920 pixels wide, 192 pixels add 0.1.
    moveRate += moved / engine::device().screenSize.x;
}

void InputManager::release(float flingFactor) {
    if (lastPos.empty()) return;
    // The target is cleared before the call, so OnRelease() already finds nothing selected.
    if (const auto target = std::exchange(selectedTarget, nullptr)) target->OnRelease();
    moveRate = 0;
    // Measured over the kept samples: 80 pixels give a mouse fling of 16. A press without movement
    // gives 0.
    dragSpeed = (lastPos.back().x - lastPos.front().x) * flingFactor;
}

std::optional<engine::Vec3> InputManager::worldPoint() const {
    const auto camera = engine::Camera::main();
    if (!camera) return std::nullopt;
    const engine::Vec2 point = camera->screenToWorld(touchPos);
    // The sum isn't finite if either coordinate isn't, so one test covers both.
    if (!std::isfinite(point.x + point.y)) return std::nullopt;
    return engine::Vec3(point, 0);
}
