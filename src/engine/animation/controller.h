#pragma once

#include "engine/animation/channel.h"

namespace engine {

/// A state machine of animations, from `assets/animations/`.
struct AnimationController {
    static constexpr const char* kFolder = "animations";

    /// How a value travels from one key to the next. What can't be blended always steps.
    enum class Ease { Smooth, Linear, In, Out, Step };
    friend constexpr auto enumNames(Ease) { return std::array{"smooth", "linear", "in", "out", "step"}; }

    struct Track {
        struct Key {
            float time;
            Value value;
        };

        Value at(float time) const;

        std::size_t channel = 0;
        Ease ease = Ease::Smooth;
        std::vector<Key> keys;
    };

    struct Cue {
        float time;
        Data call;
    };

    struct State {
        std::string name;
        float length = 0;
        bool loop = false;
        /// The parameter, if any, that scales how fast it plays.
        std::optional<std::size_t> speed;
        /// Where it goes when it has ended.
        std::optional<std::size_t> next;
        std::vector<Track> tracks;
        std::vector<Cue> events;
    };

    /// Holds while the parameter is above the threshold, or below it. True counts as 1.
    struct Condition {
        std::size_t parameter;
        bool above;
        float threshold;
    };

    struct Transition {
        /// Empty for any state.
        std::vector<std::size_t> from;
        std::size_t to;
        std::vector<Condition> when;
    };

    static AnimationController parse(const Data& data);

    std::optional<std::size_t> findState(std::string_view name) const;
    std::optional<std::size_t> findParameter(std::string_view name) const;

    std::vector<std::string> parameters;
    std::vector<float> defaults;
    std::vector<Channel> channels;
    /// An animator begins in the first.
    std::vector<State> states;
    /// The first that holds is taken.
    std::vector<Transition> transitions;
};

} // namespace engine
