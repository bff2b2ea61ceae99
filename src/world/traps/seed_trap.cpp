/*
 * Arms a hidden trap when the cat comes in and schedules TriggerGrowth() for growthDelay after it
 * has left. The two flags carry the order, entering before leaving, and let it happen only once.
 */
#include "world/traps/seed_trap.h"

#include "core/root_game_manager.h"
#include "engine/physics/collider.h"
#include "world/tags.h"

void SeedTrap::describe(engine::Type<SeedTrap>& type) {
    type.field("seedTrap", &SeedTrap::seedTrap)
        .field("grownTrap", &SeedTrap::grownTrap)
        .field("warning", &SeedTrap::warning)
        .field("growthDelay", &SeedTrap::growthDelay)
        .field("detectCollider", &SeedTrap::detectCollider)
        .field("startSize", &SeedTrap::startSize)
        .field("expandedSize", &SeedTrap::expandedSize);
}

void SeedTrap::start() {
    show(false);
    detectCollider->setSize(startSize);
}

void SeedTrap::onTriggerEnter(engine::Collider& other) {
    if (!isCat(other) || isGrown) return;
    playerWasInside = true;
    // From now on leaving is judged by this size, so a larger one makes the cat go further before
    // it counts.
    detectCollider->setSize(expandedSize);
    if (warning) warning->setActive(true);
}

void SeedTrap::onTriggerExit(engine::Collider& other) {
    // Set on leaving, not when the growth comes, so walking back in during the delay can't arm or
    // schedule it again. The exchange stands last, so that only an armed exit by the cat sets it.
    if (!isCat(other) || !playerWasInside || std::exchange(isGrown, true)) return;
    RootGameManager::InvokeAfter(
        *this, [this] { TriggerGrowth(); }, growthDelay);
}

void SeedTrap::show(bool grown) const {
    if (seedTrap) seedTrap->setActive(!grown);
    if (grownTrap) grownTrap->setActive(grown);
    if (warning) warning->setActive(false);
}
