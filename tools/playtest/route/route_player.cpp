/*
 * Runs the steps of a route in order, one frame's worth at each call. A step's routine is made
 * when its turn comes and dropped when it finishes. An exception from a step ends the whole route.
 */
#include "playtest/route/route_player.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"

namespace playtest {

bool RoutePlayer::play(Hands& hands) {
    // A finished step hands over within the same frame, so one that needn't wait costs none.
    for (; current < route.steps.size(); ++current) {
        const Step& step = route.steps[current];
        try {
            if (!advance(hands)) return true;
        } catch (const std::exception& failure) {
            engine::log::error("{}: {}; {}", step.label, failure.what(), describeCat());
            // Makes later calls return false at once.
            current = route.steps.size();
            return false;
        }
        running.reset();
        if (onStepDone) onStepDone(step);
    }
    return false;
}

bool RoutePlayer::advance(Hands& hands) {
    const Step& step = route.steps[current];
    if (deaths.died() && !step.mayDie) throw StepError("the cat died");
    if (!running) {
        const Step* next = current + 1 < route.steps.size() ? &route.steps[current + 1] : nullptr;
        running = step.play({hands, photographer, next});
        framesInStep = 0;
    }
    running->advance();
    // Asked before the limit, so a step that finishes in its last frame passes.
    if (running->finished()) return true;
    if (step.timeLimit && static_cast<float>(++framesInStep) * engine::Clock::kDefaultStep > *step.timeLimit)
        throw StepError(fmt::format("not done after {} s", *step.timeLimit));
    return false;
}

} // namespace playtest
