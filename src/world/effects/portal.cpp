/*
 * Runs a portal's blurred backdrop, its drifting specks and its joined sides. The backdrop is set
 * up per camera: the renderer's callback finds or makes that camera's record and rewrites its
 * command buffer. The specks move between an active and a parked list, so that spawning can reuse
 * an object before making a new one. The joined sides need no update and act when the cat's
 * collider leaves the area.
 */
#include "world/effects/portal.h"

#include "core/game_manager.h"
#include "engine/base/device.h"
#include "engine/base/dice.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "world/cat/player_platformer_controller.h"
#include "world/tags.h"

using engine::Object;
using engine::Ref;
using engine::Texture;
using engine::Vec2;

void CommandBufferPortal::describe(engine::Type<CommandBufferPortal>& type) {
    type.field("m_Material", &CommandBufferPortal::m_Material);
}

void CommandBufferPortal::validate() const {
    if (!get<engine::Renderer>()) throw std::invalid_argument("CommandBufferPortal needs a renderer beside it");
}

void CommandBufferPortal::awake() {
    get<engine::Renderer>()->willRender.add(*this, [this](engine::Camera& camera) { onWillRender(camera); });
}

void CommandBufferPortal::onWillRender(engine::Camera& camera) {
    // Disabling clears the records, and this test keeps a later callback from making them again
    // while the component is off.
    if (!activeAndEnabled()) return;
    // Written anew each time, since the window may have changed its size.
    Grab& grab = grabFor(camera);
    const Texture::Size size = engine::device().screenSize;
    const Texture* const reduced = Texture::renderTargetIn(grab.reduced, size / 2);
    const Texture* const blurred = Texture::renderTargetIn(grab.blurred, size / 2);
    // Straight from the screen to half its size. A whole-size copy on the way, let go of at once, would give the same
    // picture and cost a software renderer an eighth of its frame.
    grab.buffer.passes = {{.target = reduced}, {reduced, blurred, m_Material}};
    // The last two names share one texture, the blurred one.
    grab.buffer.globalTextures = {{"_Temp1", reduced}, {"_Temp2", blurred}, {"_GrabBlurTexture", blurred}};
}

CommandBufferPortal::Grab& CommandBufferPortal::grabFor(engine::Camera& camera) {
    for (const auto& grab : m_Cameras)
        if (grab->camera == &camera) return *grab;
    // The camera is given the address of the buffer inside the record. Holding each record by
    // unique_ptr keeps that address valid when the vector grows.
    Grab& grab = *m_Cameras.emplace_back(std::make_unique<Grab>());
    grab.camera = &camera;
    grab.buffer.name = "Protal Shader";
    camera.addCommandBuffer(&grab.buffer);
    return grab;
}

void PortalParticleSpawner::describe(engine::Type<PortalParticleSpawner>& type) {
    type.field("_particlePrefab", &PortalParticleSpawner::_particlePrefab)
        .field("_spawnRate", &PortalParticleSpawner::_spawnRate)
        .field("_lifeTime", &PortalParticleSpawner::_lifeTime)
        .field("_startSpeed", &PortalParticleSpawner::_startSpeed)
        .field("_spawnOffset", &PortalParticleSpawner::_spawnOffset);
}

void PortalParticleSpawner::validate() const {
    if (_spawnRate > 0 && !_particlePrefab) throw std::invalid_argument("a _spawnRate needs a _particlePrefab");
}

void PortalParticleSpawner::update() {
    // Retiring comes first, so a speck that ends in this update can be reused by spawn() below,
    // and a new one does not age until the next update.
    moveAndRetire();
    if (_spawnTime <= 0) return;
    _spawnTimer += engine::deltaTime();
    if (_spawnTimer < _spawnTime) return;
    // Subtracting keeps the remainder. With a spawn time of 0.1 and a timer at 0.25, one speck
    // appears and 0.15 stays for the following updates.
    _spawnTimer -= _spawnTime;
    spawn();
}

void PortalParticleSpawner::moveAndRetire() {
    // Going backwards lets erase() shift only items already visited. The signed index ends the
    // loop at once for an empty list.
    for (auto index = std::ssize(_activeObjects) - 1; index >= 0; --index) {
        Item& item = _activeObjects[index];
        item._life -= engine::deltaTime();
        if (item._life > 0 && item._object) {
            // The velocity is relative to the speck's own angle, so it is turned by that angle
            // before the move.
            item._object->move(engine::rotated(item._velocity * engine::deltaTime(), item._object->angle()));
            continue;
        }
        // An object destroyed elsewhere is dropped from the list and not parked.
        if (item._object) {
            item._object->setActive(false);
            _spawnedObjects.push_back(item);
        }
        _activeObjects.erase(_activeObjects.begin() + index);
    }
}

void PortalParticleSpawner::spawn() {
    const Ref<Object> particle = parkedOrNew();
    // One random vector sets both place and direction, so a speck starts off-centre and heads the
    // same way, before its own angle turns it. For (0.5, 0), an offset of 2 and a drawn speed of
    // 3, it starts 1 unit to the right with velocity (1.5, 0).
    const Vec2 outwards = engine::random().insideUnitCircle();
    particle->setXy(xy() + outwards * _spawnOffset);
    _activeObjects.push_back({particle, _lifeTime, outwards * engine::random().range(_startSpeed)});
}

Ref<Object> PortalParticleSpawner::parkedOrNew() {
    // Parked objects may have been destroyed meanwhile; with those removed, back() below refers to
    // a live one.
    std::erase_if(_spawnedObjects, [](const Item& item) { return !item._object; });
    if (_spawnedObjects.empty()) return engine::stage().instantiate(*_particlePrefab, &object());
    const Ref<Object> parked = _spawnedObjects.back()._object;
    _spawnedObjects.pop_back();
    parked->setActive(true);
    return parked;
}

void PortalParticleSpawner::onDisable() {
    // Each list is emptied before its objects are destroyed, so enabling again starts with neither
    // active nor parked specks.
    for (std::vector<Item>* items : {&_activeObjects, &_spawnedObjects})
        for (const Item& item : std::exchange(*items, {}))
            if (item._object) item._object->destroy();
}

void PortalLooper::describe(engine::Type<PortalLooper>& type) {
    type.field("activeLooper", &PortalLooper::activeLooper).field("_portalSound", &PortalLooper::_portalSound);
}

void PortalLooper::onTriggerExit(engine::Collider& other) {
    // Short of the whole way, so that she comes out inside the area.
    constexpr float kCrossing = 1.9f;

    const auto& cat = PlayerPlatformerController::_instance;
    if (!activeLooper || !isCat(other) || !GameManager::GameRunning()) return;
    if (!cat || !cat->Collider()->enabled() || cat->isDead) return;
    // Moves her 1.9 times her distance from the centre, towards the other side. With the centre at
    // 10 and the cat at 15, the shift is -9.5 and she lands at 5.5; her height is unchanged.
    other.object().move({-kCrossing * (other.xy().x - xy().x), 0});
    _portalSound.Play();
}
