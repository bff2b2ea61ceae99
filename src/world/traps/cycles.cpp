/*
 * Runs three kinds of timed cycle, each with a timer of its own that update() advances.
 * ThunderTrap alternates between waiting and striking, Disappear between being there and being
 * away, and Spawner repeats a single interval. All three pass the time left to warnIf() at the end
 * of each update, after any change of phase.
 */
#include "world/traps/cycles.h"

#include "engine/animation/animator.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "world/camera/camera_manager.h"

namespace {

constexpr float kShake = 0.1f;
constexpr float kWarningTime = 0.7f; // seconds
constexpr const char* kGatheringState = "thunderTrap_base";

// Called in every update, so it also hides the warning once the event has passed.
void warnIf(bool pending, const engine::Ref<engine::Object>& warning, float secondsLeft) {
    if (warning) warning->setActive(pending && secondsLeft < kWarningTime);
}

} // namespace

void ThunderTrap::describe(engine::Type<ThunderTrap>& type) {
    type.field("waitTime", &ThunderTrap::waitTime)
        .field("shootTime", &ThunderTrap::shootTime)
        .field("shake", &ThunderTrap::shake)
        .field("warning", &ThunderTrap::warning)
        .field("strikeSound", &ThunderTrap::strikeSound)
        .field("shooting", &ThunderTrap::shooting)
        .field("timer", &ThunderTrap::timer);
}

void ThunderTrap::validate() const {
    // Children count from 0. update() uses the bolt without a test, so it has to be there.
    if (!object().child(1)) throw std::runtime_error("lightning needs its bolt as its second child");
    get<engine::Animator>()->requireStates({kGatheringState});
}

void ThunderTrap::update() {
    timer += engine::deltaTime();
    // The length belongs to the phase that is ending, so it is picked before the flip. The excess
    // carries over: a wait of 2 that ends at 2.03 begins the strike at 0.03.
    if (const float phase = shooting ? shootTime : waitTime; timer > phase) {
        timer -= phase;
        shooting = !shooting;
        object().child(1)->setActive(shooting);
        // The animation starts over with each wait, which keeps it in step with the timer.
        if (!shooting) {
            get<engine::Animator>()->restart(kGatheringState);
        } else if (const auto& camera = CameraManager::_instance) {
            if (shake) camera->CamShake(kShake);
            strikeSound.Play(camera->nearness(&object()));
        }
    }
    warnIf(!shooting, warning, waitTime - timer);
}

void Disappear::describe(engine::Type<Disappear>& type) {
    type.field("disappearTime", &Disappear::disappearTime)
        .field("recoverTime", &Disappear::recoverTime)
        .field("warning", &Disappear::warning)
        .field("startState", &Disappear::startState)
        .field("timer", &Disappear::timer);
}

void Disappear::update() {
    // Reads startState at each call, so the colour and the collider below get the new state.
    // "disappearing" means that it is still there, counting down to going.
    const auto isThere = [&] { return startState == DisappearState::disappearing; };
    timer += engine::deltaTime();
    if (timer > (isThere() ? disappearTime : recoverTime)) {
        timer = 0;
        startState = isThere() ? DisappearState::recovering : DisappearState::disappearing;
        // Being away is full transparency, with the collider off so that nothing can stand on it.
        get<engine::SpriteRenderer>()->color = {1, 1, 1, isThere() ? 1 : 0};
        get<engine::BoxCollider>()->setEnabled(isThere());
    }
    warnIf(isThere(), warning, disappearTime - timer);
}

void Spawner::describe(engine::Type<Spawner>& type) {
    type.field("spawnObj", &Spawner::spawnObj)
        .field("spawnTime", &Spawner::spawnTime)
        .field("spawnTimer", &Spawner::spawnTimer)
        .field("startTime", &Spawner::startTime)
        .field("warning", &Spawner::warning);
}

void Spawner::validate() const {
    // With a spawnTime of 0 it would make a copy in every frame.
    if (!spawnObj || spawnTime <= 0) throw std::runtime_error("a spawner needs its spawnObj and a positive spawnTime");
}

void Spawner::update() {
    spawnTimer += engine::deltaTime();
    if (spawnTimer >= spawnTime) {
        // At most one copy per update, and the rest is kept: with a spawnTime of 0.5, a frame of
        // 1.2 seconds makes one copy and leaves 0.7, enough for another in the next.
        spawnTimer -= spawnTime;
        engine::stage().instantiate(*spawnObj, position());
    }
    warnIf(true, warning, spawnTime - spawnTimer);
}
