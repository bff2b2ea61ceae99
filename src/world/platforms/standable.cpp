/*
 * Carries riders by making them children of the platform and, where it is one-way, decides which
 * colliders pass through it. The collision callbacks lead to EnterObject() and ExitObject(), which
 * keep the cat in ridingCat and map objects in childObjList. Either kind counts as carried while
 * its parent is this object, whatever those records say. FixedUpdateM() treats carried things as
 * solid and puts the rest through the height test in onAbove().
 */
#include "world/platforms/standable.h"

#include "core/game_manager.h"
#include "engine/physics/physics.h"
#include "world/blocks/block.h"
#include "world/cat/player_platformer_controller.h"
#include "world/objects/moveable.h"
#include "world/tags.h"

using engine::Object;
using engine::Ref;
using engine::Vec2;

namespace {

/// Feet that are less than this far below a one-way platform's top are lifted onto it.
constexpr float kStepUp = 0.15f;

} // namespace

void Standable::describe(engine::Type<Standable>& type) {
    type.field("jumpOver", &Standable::jumpOver)
        .field("activing", &Standable::activing)
        .field("canUseActive", &Standable::canUseActive);
    type.method("Activate", &Standable::Activate);
}

void Standable::validate() const {
    // awake() keeps this collider in myCollider, on which onAbove() and the pass-through steps
    // rely.
    if (!get<engine::Collider>()) throw std::runtime_error("a platform needs a collider on its object");
}

void Standable::start() {
    if (!GameManager::_instance) return;
    GameManager::_instance->RegisterObj(*this);
    GameManager::_instance->RegisterStandable(*this);
}

void Standable::onDestroy() {
    if (!GameManager::_instance) return;
    GameManager::_instance->UnregisterObj(*this);
    GameManager::_instance->UnregisterStandable(*this);
}

void Standable::Activate(bool on) {
    if (canUseActive) ForceActiveStandable(on);
}

void Standable::ForceActiveStandable(bool on) {
    // The flag alone turns away newcomers; riders already aboard have to be let go here.
    if (!on) UnattachAll();
    activing = on;
}

bool Standable::EnterObject(Object& other) {
    if (!activing) return false;
    if (other.tag == tags::kPlayer) return EnterPlayer(other);
    return other.tag == tags::kObject && EnterMapObject(other.get<BaseMapObject>());
}

bool Standable::EnterPlayer(Object& cat) {
    const bool grounded = cat.get<PhysicsObject>()->IsGrounded();
    // Contact callbacks repeat while she touches, so a cat who leaves the ground is released here
    // without waiting for the exit callback.
    if (!grounded) releaseCat();
    if (!grounded || carries(cat)) return false;
    cat.setParent(&object());
    ridingCat = &cat;
    return true;
}

bool Standable::EnterMapObject(const Ref<BaseMapObject>& rider) {
    // Contact also repeats for map objects: one that already has a platform, this one included, is
    // refused and so isn't listed twice.
    if (!rider || rider->AttachedPlatform) return false;
    rider->object().setParent(&object());
    rider->AttachedPlatform = this;
    // One that got off by itself is still listed.
    std::erase(childObjList, rider);
    childObjList.push_back(rider);
    return true;
}

void Standable::ExitObject(Object& other) {
    if (other.tag == tags::kPlayer) return releaseCat();
    const Ref<BaseMapObject> rider = other.get<BaseMapObject>();
    // It leaves the list in any case, but is unattached only if no other platform has taken it
    // since.
    if (rider && std::erase(childObjList, rider) > 0 && rider->AttachedPlatform == this) rider->unattach();
}

void Standable::UnattachAll() {
    // The list is emptied before the loop, so nothing that unattach() sets off can change the
    // sequence being walked.
    for (const Ref<BaseMapObject>& rider : std::exchange(childObjList, {}))
        if (rider && rider->AttachedPlatform == this) rider->unattach();
    releaseCat();
}

void Standable::releaseCat() {
    // She may have gone on to another platform, or into a lantern, which then keeps her.
    if (const Ref<Object> cat = std::exchange(ridingCat, nullptr); cat && carries(*cat)) cat->setParent(nullptr);
}

bool Standable::onAbove(const Ref<engine::Body>& body, const Ref<engine::Collider>& collider, Vec2 velocity,
                        float offset) const {
    if (!body || !collider) return false;
    if (isCat(*body) && velocity.y + body->velocity().y - targetVelocity.y > 0) return false;
    // With the top at 2, feet at 1.9 are held, as 1.85 < 1.9. An offset of 0.1 lowers them to 1.8
    // and they pass.
    return myCollider->bounds().max().y - kStepUp < collider->bounds().y - offset;
}

void Standable::FixedUpdateM() {
    if (!activing || !jumpOver) return;
    letCatThrough();
    for (const Ref<Block>& block : Block::BlockListCache())
        if (block) letThrough(*block);
    for (const Ref<Moveable>& box : Moveable::MoveListCache())
        if (box) letThrough(*box);
    Dirty = false;
}

void Standable::letCatThrough() {
    const auto& cat = PlayerPlatformerController::_instance;
    if (!cat) return;
    const bool solid = carries(cat->object()) || onAbove(cat->Rb2d(), cat->Collider(), cat->Velocity(), 0);
    engine::physics().ignoreCollision(*myCollider, *cat->Collider(), !solid);
    object().layer = solid ? kSolidLayer : kPassableLayer;
}

void Standable::letThrough(const BaseMapObject& other) {
    // A pair is decided again when either side has moved; otherwise its last ignoreCollision()
    // setting stands.
    if (!(Dirty || other.Dirty) || !other.Rb2d() || !other.Collider()) return;
    const bool solid = carries(other.object()) || onAbove(other.Rb2d(), other.Collider(), Vec2(0), 0);
    engine::physics().ignoreCollision(*myCollider, *other.Collider(), !solid);
}
