/*
 * Spreads the children of _objectContainer evenly round a circle and turns them by advancing
 * _angle. In awake it creates objects and chain links from the templates, collects the Standables
 * and lays everything out once, so an orbit that is not activated still starts in place. UpdateM
 * repeats the layout while _activated is set. Registration with the game manager lasts from start
 * to onDestroy.
 */
#include "world/platforms/spin_orbit_controller.h"

#include "core/game_manager.h"
#include "engine/scene/gizmos.h"
#include "engine/scene/stage.h"
#include "world/platforms/standable.h"

using engine::Vec3;

namespace {

constexpr float kFullTurn = 360;

} // namespace

void SpinOrbitController::describe(engine::Type<SpinOrbitController>& type) {
    using Orbit = SpinOrbitController;
    type.field("_spinSpeed", &Orbit::_spinSpeed)
        .field("_orbitRadius", &Orbit::_orbitRadius)
        .field("_startAngle", &Orbit::_startAngle)
        .field("_activated", &Orbit::_activated)
        .field("_amountOfObjects", &Orbit::_amountOfObjects)
        .field("_objectTemplate", &Orbit::_objectTemplate)
        .field("_objectContainer", &Orbit::_objectContainer)
        .field("_chainSegmentCount", &Orbit::_chainSegmentCount)
        .field("_chainTemplate", &Orbit::_chainTemplate)
        .field("_chainContainer", &Orbit::_chainContainer)
        .field("_chainOnPlatformOffset", &Orbit::_chainOnPlatformOffset);
    type.method("Activate", &Orbit::Activate);
}

void SpinOrbitController::validate() const {
    if (!_objectContainer) throw std::runtime_error("an orbit needs an _objectContainer");
    if (_chainTemplate && !_chainContainer) throw std::runtime_error("an orbit with chains needs a _chainContainer");
}

void SpinOrbitController::awake() {
    for (int i = 0; _objectTemplate && i < _amountOfObjects; ++i)
        engine::stage().instantiate(*_objectTemplate, _objectContainer);
    for (int i = 0; _chainTemplate && i < _amountOfObjects * _chainSegmentCount; ++i)
        engine::stage().instantiate(*_chainTemplate, _chainContainer);
    // Collected after the instantiation, so that the new objects are found along with those
    // already in the container.
    _standables = _objectContainer->getAll<Standable>();
    for (const auto& seat : _standables) seat->activing = true;
    UpdateObjects();
}

void SpinOrbitController::start() {
    if (GameManager::_instance) GameManager::_instance->RegisterObj(*this);
}

void SpinOrbitController::onDestroy() {
    if (GameManager::_instance) GameManager::_instance->UnregisterObj(*this);
}

void SpinOrbitController::drawGizmos(engine::Gizmos& gizmos) const {
    gizmos.circle(_objectContainer->xy(), _orbitRadius, engine::Gizmos::kGreen);
}

void SpinOrbitController::UpdateM() {
    if (!_activated) return;
    // The wrap keeps the angle from 0 up to 360 even with a negative speed, where -10 becomes 350,
    // so it does not lose precision by growing.
    _angle = glm::mod(_angle + _spinSpeed * engine::deltaTime(), kFullTurn);
    UpdateObjects();
}

void SpinOrbitController::UpdateObjects() {
    const std::size_t count = _objectContainer->childCount();
    for (std::size_t i = 0; i < count; ++i) {
        // The spacing follows the actual child count, not _amountOfObjects: with 4 children the
        // second sits 90 degrees past the first.
        const float degrees = kFullTurn / float(count) * float(i) + _angle + _startAngle;
        const Vec3 place{engine::direction(degrees) * _orbitRadius, 0};
        _objectContainer->child(i)->setLocalPosition(place);
        if (_chainTemplate) layChain(i, place + _chainOnPlatformOffset);
    }
    for (const auto& seat : _standables)
        if (seat) seat->Dirty = true;
}

// With 3 segments, chain 1 uses children 3 to 5 and puts them at 3/4, 1/2 and 1/4 of the way from
// the container's origin to the end. Neither the centre nor the end itself gets a link.
void SpinOrbitController::layChain(std::size_t chain, Vec3 end) const {
    for (int i = 0; i < _chainSegmentCount; ++i)
        if (const auto link = _chainContainer->child(chain * _chainSegmentCount + i))
            link->setLocalPosition(end * (1 - float(i + 1) / float(_chainSegmentCount + 1)));
}
