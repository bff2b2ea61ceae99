/*
 * Steps a controller's states and writes their tracks into the bound objects. The binding is built
 * on first use and keeps targets, rest values, calls and parameters under the controller's own
 * indices. animate() settles the state first, by `next` and then by transitions, and only then
 * moves time, poses and fires events. The state changes only through enter(), whose `fresh` flag
 * holds time still for one frame and cuts off the events left over from the old state.
 */
#include "engine/animation/animator.h"

namespace engine {

// The rest values are what the objects hold at this moment, so a binding has to be made before the
// first pose overwrites them.
Animator::Binding::Binding(const AnimationController& controller, Object& root) : parameters(controller.defaults) {
    for (const Channel& channel : controller.channels)
        rest.push_back(channel.get(targets.emplace_back(channel.bind(root))));
    for (const auto& each : controller.states) {
        auto& stateCalls = calls.emplace_back();
        for (const auto& event : each.events) stateCalls.emplace_back(event.call, &root);
    }
}

void Animator::describe(Type<Animator>& type) {
    type.field("controller", &Animator::controller)
        .field("speed", &Animator::speed)
        .field("realTime", &Animator::realTime);
    // A method pointer doesn't carry default arguments, so playFromStart stands in for the
    // two-argument restart.
    type.method("play", &Animator::play).method("restart", &Animator::playFromStart);
}

void Animator::validate() const {
    if (!controller) throw std::runtime_error("an Animator needs a controller");
    Binding(*controller, object());
}

void Animator::requireStates(std::initializer_list<std::string_view> states) const {
    for (const std::string_view name : states) stateNamed(std::string(name));
}

bool Animator::stateCalls(std::string_view name, std::string_view method) const {
    if (!hasState(name)) return false;
    return std::ranges::any_of(controller->states[*controller->findState(name)].events,
                               [&](const auto& event) { return event.call.text() == method; });
}

Animator::Binding& Animator::bound() {
    if (binding) return *binding;
    // If binding fails, the controller is gone, and the fault is reported once instead of every frame.
    const AnimationController* const wanted = std::exchange(controller, nullptr);
    binding.emplace(*wanted, object());
    controller = wanted;
    return *binding;
}

std::size_t Animator::stateNamed(const std::string& name) const {
    if (!hasState(name)) throw std::runtime_error(fmt::format("'{}' has no animation state '{}'", object().name, name));
    return *controller->findState(name);
}

// A state that has run to its end is still the current one, so play() leaves it ended; restart()
// runs it again.
void Animator::play(const std::string& name) {
    if (const std::size_t wanted = stateNamed(name); wanted != state) enter(wanted);
}

// enter() sets time to 0, so it comes first. With a length of 2, `from` 0.5 gives time 1: earlier
// events are skipped, and one at exactly 1 still fires.
void Animator::restart(const std::string& name, float from) {
    enter(stateNamed(name));
    time = from * current().length;
}

const std::string& Animator::stateName() const {
    static const std::string none;
    return controller ? current().name : none;
}

// While `fresh` is set nothing has been shown, so even a state of length 0 gets one frame before
// it ends.
bool Animator::finished() const {
    return controller && !fresh && !current().loop && time >= current().length;
}

float Animator::progress() const {
    return controller && current().length > 0 ? time / current().length : 0;
}

void Animator::setFloat(std::string_view parameter, float value) {
    if (!controller) return;
    const auto index = controller->findParameter(parameter);
    if (!index) throw std::runtime_error(fmt::format("'{}' has no animation parameter '{}'", object().name, parameter));
    bound().parameters[*index] = value;
}

// The binding and `posed` hold indices into the old controller, so both are dropped. Parameters
// return to the new controller's defaults.
void Animator::setController(const AnimationController* replacement) {
    controller = replacement;
    binding.reset();
    posed.reset();
    enter(0);
}

void Animator::enter(std::size_t next) {
    state = next;
    time = 0;
    fresh = true;
}

void Animator::animate() {
    if (!controller) return;
    bound();
    if (finished() && current().next) enter(*current().next);
    followTransitions();
    if (finished()) return;

    const AnimationController::State& playing = current();
    const float rate = speed * (playing.speed ? binding->parameters[*playing.speed] : 1);
    const float elapsed = std::max(rate, 0.f) * (realTime ? clock().realDelta() : clock().delta());
    // A state's first frame shows its very start, and fires the events that stand there.
    const bool starting = std::exchange(fresh, false);
    // fireEvents() leaves out its lower bound, so starting just below `time` lets an event at
    // exactly that time fire.
    const float from = starting ? std::nextafter(time, -1.f) : time;
    if (!starting) time += elapsed;

    // With length 1, time 0.9 and a step of 0.3, time becomes 0.2, and events fire over 0.9 to 1
    // and then from the start to 0.2.
    const bool wraps = playing.loop && playing.length > 0 && time >= playing.length;
    if (wraps) time = std::fmod(time, playing.length);
    pose();
    fireEvents(from, wraps ? playing.length : time);
    if (wraps) fireEvents(-1, time);
}

void Animator::followTransitions() {
    const auto holds = [&](const AnimationController::Condition& condition) {
        const float value = binding->parameters[condition.parameter];
        return condition.above ? value > condition.threshold : value < condition.threshold;
    };
    for (const auto& transition : controller->transitions) {
        const bool applies = transition.from.empty() || std::ranges::count(transition.from, state) > 0;
        // Skipping the current state keeps a transition that applies from any state from
        // restarting its target every frame while its conditions hold.
        if (applies && transition.to != state && std::ranges::all_of(transition.when, holds))
            return enter(transition.to);
    }
}

void Animator::pose() {
    const auto& tracks = current().tracks;
    const auto set = [&](std::size_t channel, const Value& value) {
        controller->channels[channel].set(binding->targets[channel], value);
    };
    if (const auto before = std::exchange(posed, state); before && before != state) {
        for (const auto& track : controller->states[*before].tracks)
            if (std::ranges::count(tracks, track.channel, &AnimationController::Track::channel) == 0)
                set(track.channel, binding->rest[track.channel]);
    }
    // A track may switch this very object off, which rewinds the animator.
    const float now = time;
    for (const auto& track : tracks) set(track.channel, track.at(now));
}

// Covers times after `from`, up to and including `to`. The Call is copied before it runs, because
// it may lead to setController(), which destroys the binding that holds it.
void Animator::fireEvents(float from, float to) {
    // An event that starts another state ends the list.
    for (std::size_t i = 0; !fresh && i < current().events.size(); ++i)
        if (const float at = current().events[i].time; at > from && at <= to) Call(binding->calls[state][i])();
}

} // namespace engine
