/*
 * Builds a controller from its document and works out a track's value at a given time. Parser
 * replaces the names of states, parameters and channels with indices into the controller's lists,
 * so a wrong state or parameter name fails while the file is read. Whether a channel's object
 * exists shows only later, in Channel::bind(). A skin runs its base document through the same
 * parser, with its own sheet changes.
 */
#include "engine/animation/controller.h"

#include <sstream>

namespace engine {
namespace {

using Controller = AnimationController;
using Ease = Controller::Ease;

// Takes the position between two keys, from 0 to 1. Halfway, In gives 0.25 and Out 0.75, while
// Smooth and Linear give 0.5. Step stays at 0, which holds the earlier key.
float eased(Ease ease, float t) {
    switch (ease) {
    case Ease::Smooth: return glm::smoothstep(0.f, 1.f, t);
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return t * (2 - t);
    case Ease::Step: break;
    }
    return 0;
}

// Both values must hold the same type, or std::get throws. From 2 to 6 at 0.25 gives 3; types
// without arithmetic here keep the earlier value.
Value blend(const Value& from, const Value& to, float t) {
    return std::visit(
        [&]<class T>(const T& first) -> Value {
            if constexpr (std::same_as<T, float> || std::same_as<T, Vec2> || std::same_as<T, Vec3> ||
                          std::same_as<T, Vec4>)
                return first + (std::get<T>(to) - first) * t;
            else
                return from;
        },
        from);
}

/// Reads a controller's file. `sheets` swaps the start of sprite sheets' names, which is all that a skin changes.
class Parser {
public:
    explicit Parser(Data sheetChanges) : sheets(std::move(sheetChanges)) {}

    Controller parse(const Data& file) {
        file.allowOnly({"parameters", "states", "transitions"});
        for (const auto& [name, value] : file["parameters"].entries()) {
            made.parameters.push_back(name.text());
            // Parameters are all floats, so true and false become 1 and 0, which readCondition()
            // tells apart at one half.
            made.defaults.push_back(value.text() == "true" ? 1 : value.text() == "false" ? 0 : read<float>(value));
        }
        const Data states = file.required("states");
        if (states.entries().empty()) states.fail("there must be a state");
        // All names go in before any state is read, so `next` can point to a state further down.
        // The list no longer grows after this, which keeps the reference passed to readState()
        // valid.
        for (const auto& [name, state] : states.entries()) made.states.push_back({name.text()});
        for (const auto& [name, state] : states.entries()) readState(state, made.states[stateNamed(name)]);
        for (const Data& transition : file["transitions"].items()) readTransition(transition);
        // The result is moved out, so a Parser serves for one parse only.
        return std::move(made);
    }

private:
    void readState(const Data& data, Controller::State& state) {
        data.allowOnly({"length", "loop", "speed", "next", "frames", "tracks", "events"});
        state.loop = readOr(data["loop"], false);
        if (data["speed"]) state.speed = parameterNamed(data["speed"]);
        if (data["next"]) state.next = stateNamed(data["next"]);
        if (data["frames"]) readFrames(data["frames"], state);
        for (const auto& [key, keys] : data["tracks"].entries()) state.tracks.push_back(readTrack(key, keys));
        for (const auto& [time, calls] : data["events"].entries())
            for (const Data& call : calls.oneOrMany()) state.events.push_back({read<float>(time), call});

        // readTrack() and readFrames() both refuse to leave a track without keys, so there is a
        // last one to read. The state lasts until its latest key or event, or the end of its
        // frames, unless `length` overrides that, even with a shorter time.
        for (const auto& track : state.tracks) state.length = std::max(state.length, track.keys.back().time);
        for (const auto& event : state.events) state.length = std::max(state.length, event.time);
        state.length = readOr(data["length"], state.length);
    }

    void readFrames(const Data& data, Controller::State& state) {
        data.allowOnly({"sheet", "count", "order", "fps", "on"});
        std::string sheet = data.required("sheet").text();
        // The changes apply one after another, so a later one can match what an earlier one has
        // put in.
        for (const auto& [from, to] : sheets.entries())
            if (sheet.starts_with(from.text())) sheet.replace(0, from.text().size(), to.text());
        auto order = read<std::vector<int>>(data["order"]);
        // Without an order, frames count up from 1: a count of 3 plays 1, 2, 3.
        if (order.empty())
            for (int frame = 1; frame <= readOr(data["count"], 1); ++frame) order.push_back(frame);
        const auto fps = read<float>(data.required("fps"));
        // Written as a negation so that a NaN is refused too.
        if (order.empty() || !(fps > 0)) data.fail("there must be a frame, and a positive fps");

        const std::string path = data["on"] ? data["on"].text() + "/" : "";
        Controller::Track& track = state.tracks.emplace_back();
        track.channel = channelNamed(data.derived(path + "SpriteRenderer.sprite"));
        for (const int frame : order) {
            const Data sprite = data.derived(fmt::format("{}-{}", sheet, frame));
            track.keys.push_back(
                {static_cast<float>(track.keys.size()) / fps, made.channels[track.channel].parse(sprite)});
        }
        // One frame longer than the last key, so the last sprite gets its full time: 4 frames at 8
        // fps have keys at 0 to 0.375 and a length of 0.5.
        state.length = static_cast<float>(order.size()) / fps;
    }

    /// Values by time, with an `ease` among them if wanted; or one value for the whole state.
    Controller::Track readTrack(const Data& key, const Data& keys) {
        Controller::Track track{channelNamed(key)};
        // Taken after channelNamed(), which may grow the list and move its elements.
        const Channel& channel = made.channels[track.channel];
        if (!keys.isMap()) return {track.channel, Ease::Step, {{0, channel.parse(keys)}}};
        for (const auto& [time, value] : keys.entries()) {
            if (time.text() == "ease")
                read(value, track.ease);
            else
                track.keys.push_back({read<float>(time), channel.parse(value)});
        }
        if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Controller::Track::Key::time))
            key.fail("a track needs keys, in order of time");
        return track;
    }

    void readTransition(const Data& data) {
        data.allowOnly({"from", "to", "when"});
        Controller::Transition& transition = made.transitions.emplace_back();
        // Named, because the list of a lone value points at the value itself.
        const Data sources = data["from"];
        for (const Data& state : sources.oneOrMany()) transition.from.push_back(stateNamed(state));
        transition.to = stateNamed(data.required("to"));
        // All conditions must hold, and an empty list counts as holding, so a transition without
        // any would be taken as soon as its source state plays.
        const Data conditions = data.required("when");
        for (const Data& condition : conditions.oneOrMany()) transition.when.push_back(readCondition(condition));
    }

    /// `name`, `not name`, `name > 1` or `name < 1`.
    Controller::Condition readCondition(const Data& data) const {
        constexpr float kBetweenFalseAndTrue = 0.5f;
        std::string first, second, third;
        // Words are split at spaces only, so `coins>1` is read as a single parameter name. Both
        // comparisons are strict: `coins > 1` doesn't hold at 1.
        std::istringstream(data.text()) >> first >> second >> third;
        if (second.empty()) return {parameterNamed(data), true, kBetweenFalseAndTrue};
        if (first == "not") return {parameterNamed(data.derived(second)), false, kBetweenFalseAndTrue};
        const bool above = readChoice(data.derived(second), std::array{"<", ">"}) == 1;
        return {parameterNamed(data.derived(first)), above, read<float>(data.derived(third))};
    }

    // States that drive the same key share one channel. Animator::pose() relies on this when it
    // compares tracks by index to see what the next state leaves alone.
    std::size_t channelNamed(const Data& key) {
        const auto found = std::ranges::find(made.channels, key.text(), &Channel::name);
        if (found != made.channels.end()) return static_cast<std::size_t>(found - made.channels.begin());
        made.channels.emplace_back(key);
        return made.channels.size() - 1;
    }

    std::size_t stateNamed(const Data& name) const {
        if (const auto state = made.findState(name.text())) return *state;
        name.fail(fmt::format("there is no state '{}'", name.text()));
    }

    std::size_t parameterNamed(const Data& name) const {
        if (const auto parameter = made.findParameter(name.text())) return *parameter;
        name.fail(fmt::format("there is no parameter '{}'", name.text()));
    }

    Data sheets;
    Controller made;
};

template <class List, class Projection = std::identity>
std::optional<std::size_t> indexOf(const List& list, std::string_view name, Projection projection = {}) {
    const auto found = std::ranges::find(list, name, projection);
    return found == list.end() ? std::nullopt : std::optional<std::size_t>(found - list.begin());
}

} // namespace

AnimationController AnimationController::parse(const Data& data) {
    // Besides `base`, a skin may hold only `sheets`. The base document goes straight to Parser,
    // which doesn't accept `base`, so a skin can't build on another skin.
    const Data base = data["base"];
    if (!base) return Parser({}).parse(data);
    data.allowOnly({"base", "sheets"});
    return Parser(data["sheets"]).parse(assets().document(fmt::format("{}/{}.yaml", kFolder, base.text())));
}

std::optional<std::size_t> AnimationController::findState(std::string_view name) const {
    return indexOf(states, name, &State::name);
}

std::optional<std::size_t> AnimationController::findParameter(std::string_view name) const {
    return indexOf(parameters, name);
}

// Times outside the keys give the first or last value. `after` is strictly later than `time` and
// `before` is not, so the division never meets a zero, even where two keys share a time. Linear
// keys of 10 at 1 and 20 at 3 give 17.5 at 2.5.
Value AnimationController::Track::at(float time) const {
    const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (after == keys.begin()) return after->value;
    const Key& before = *std::prev(after);
    if (after == keys.end()) return before.value;
    return blend(before.value, after->value, eased(ease, (time - before.time) / (after->time - before.time)));
}

} // namespace engine
