/*
 * Makes a selected block keep the offset from the cat that it had when it was chosen. Selection
 * makes its body light and weightless, and each physics step sets the velocity that would bring it
 * back to its place. When something holds it too far from there, it deselects itself, which
 * restores the heavy body and plays the break effects.
 */
#include "world/blocks/link_block.h"

#include "engine/animation/animator.h"
#include "engine/scene/stage.h"
#include "world/blocks/possession_effects.h"
#include "world/cat/player_platformer_controller.h"

using engine::Vec2;

namespace {

/// The link breaks when the block is further than this from its place.
constexpr float kSlack = 0.17f;
constexpr float kLinkedMass = 0.1f;
constexpr float kRestingMass = 50;
constexpr float kRestingSpinDrag = 0.05f;

void showState(const engine::Ref<engine::Object>& object, const char* state) {
    if (const auto animator = object ? object->get<engine::Animator>() : nullptr) animator->restart(state);
}

} // namespace

void LinkBlock::describe(engine::Type<LinkBlock>& type) {
    type.base<Block>().field("linkSound", &LinkBlock::linkSound).field("breakSound", &LinkBlock::breakSound);
}

void LinkBlock::validate() const {
    if (!get<engine::Body>()) throw std::runtime_error("a link block needs a Body");
}

void LinkBlock::start() {
    // The chain is shared by all link blocks, so the first to start finds it for the rest.
    if (!link) link = engine::stage().find("link");
}

void LinkBlock::onDestroy() {
    // Letting go comes before the base clean-up, and is skipped when the whole stage is going
    // away.
    if (selected() && !engine::stage().unloading()) unSelect();
    Block::onDestroy();
}

bool LinkBlock::conditionCheck() const {
    // The base check goes first because it also proves that the cat exists.
    return Block::conditionCheck() && !(touchPlayer && PlayerPlatformerController::_instance->IsGrounded());
}

void LinkBlock::selectObject(bool on, const engine::Ref<Block>& /*lastObject*/) {
    rb2d->setGravityScale(on ? 0 : 1);
    rb2d->setMass(on ? kLinkedMass : kRestingMass);
    rb2d->setAngularDamping(on ? 0 : kRestingSpinDrag);
    showState(link, on ? "linkUp" : "null");
    showState(&object(), on ? "linkBox_linkUp" : "linkBox_sleep");
    if (on)
        linkUp();
    else
        unlink();
}

void LinkBlock::linkUp() {
    offset = xy() - PlayerPlatformerController::_instance->xy();
    linkSound.Play();
}

void LinkBlock::unlink() {
    rb2d->setVelocity(Vec2(0));
    unattach();
    object().setParent(nullptr);
    breakSound.Play();
    if (const auto& cat = PlayerPlatformerController::_instance; cat && LinkEffect::_instance)
        LinkEffect::_instance->linkUp(engine::RadiusMode::Random, cat->position(), position());
}

void LinkBlock::fixedUpdate() {
    if (!selected()) return;
    const Vec2 lag = PlayerPlatformerController::_instance->xy() + offset - xy();
    // Being selected, it lets go of itself through clickOn, which ends in unlink.
    if (glm::length(lag) > kSlack)
        clickOn();
    else
        rb2d->setVelocity(lag / engine::clock().step());
}

void LinkBlock::lateUpdate() {
    if (!selected() || !link) return;
    link->child(0)->setXy(PlayerPlatformerController::_instance->xy());
    link->child(1)->setXy(xy());
}
