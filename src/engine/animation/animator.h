#pragma once

#include "engine/animation/controller.h"
#include "engine/scene/call.h"

namespace engine {

/// Plays a controller on its object and the objects below it. What one state drives and the next does not goes back to
/// how the scene had it. Switching the animator off takes it back to its first state.
class Animator : public Component {
public:
    static void describe(Type<Animator>& type);

    /// A state that is already playing goes on.
    void play(const std::string& state);
    /// Starts the state anew, at a fraction of its length.
    void restart(const std::string& state, float from = 0);
    bool hasState(std::string_view state) const { return controller && controller->findState(state); }
    const std::string& stateName() const;
    /// A state that doesn't loop has reached its end.
    bool finished() const;
    /// The fraction of the state that has been played.
    float progress() const;

    void setBool(std::string_view parameter, bool value) { setFloat(parameter, value ? 1 : 0); }
    void setFloat(std::string_view parameter, float value);
    void setController(const AnimationController* replacement);
    /// For a `validate` of the component that will play them: throws unless all these states exist.
    void requireStates(std::initializer_list<std::string_view> states) const;
    /// Whether an event of that state calls the method.
    bool stateCalls(std::string_view state, std::string_view method) const;

    void validate() const override;
    void animate() override;
    void onDisable() override { enter(0); }

    float speed = 1;
    /// Goes on while the game is paused.
    bool realTime = false;

private:
    /// The controller's channels and events as they lie on this object.
    struct Binding {
        Binding(const AnimationController& controller, Object& root);

        std::vector<Channel::Target> targets;
        std::vector<Value> rest;
        std::vector<std::vector<Call>> calls;
        std::vector<float> parameters;
    };

    Binding& bound();
    const AnimationController::State& current() const { return controller->states[state]; }
    void playFromStart(const std::string& name) { restart(name); }
    std::size_t stateNamed(const std::string& name) const;
    void enter(std::size_t next);
    void followTransitions();
    void pose();
    void fireEvents(float from, float to);

    const AnimationController* controller = nullptr;
    std::optional<Binding> binding;
    std::size_t state = 0;
    /// The state whose values the objects show.
    std::optional<std::size_t> posed;
    float time = 0;
    /// The state has not been shown since it was entered.
    bool fresh = true;
};

} // namespace engine
