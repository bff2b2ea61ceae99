/*
 * Small scene behaviours: a prompt animated for the cat, a random point to start an animation
 * from, and a container that dissolves on waking.
 */
#include "world/props/scene_helpers.h"

#include "engine/animation/animator.h"
#include "engine/base/dice.h"
#include "engine/physics/collider.h"
#include "world/tags.h"

void tutorControl::playFor(const engine::Collider& visitor, const std::string& state) const {
    if (isCat(visitor)) object().child(0)->get<engine::Animator>()->play(state);
}

void RandomAnimationStartFrame::start() {
    if (const auto animator = get<engine::Animator>())
        animator->restart(animator->stateName(), engine::random().value());
}

void Unpack::awake() {
    // Children must be detached before the box is destroyed.
    for (const auto& child : object().children()) child->setParent(nullptr);
    object().destroy();
}
