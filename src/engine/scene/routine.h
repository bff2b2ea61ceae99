#pragma once

#include "engine/base/ref.h"

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

/// What a routine can `co_await`. It is asked once a frame, from the next frame on, whether the wait is over.
struct Wait {
    std::function<bool()> isOver;
    /// Asked at once too, so that a wait may cost no frame.
    bool askNow = false;
};

Wait nextFrame();
/// Scaled time, which stands still in a pause.
Wait seconds(float duration);
Wait realSeconds(float duration);
Wait until(std::function<bool()> condition);

/// A timed routine: a coroutine that a component runs. It may `co_await` a `Wait` or another routine.
/// Its arguments must be values, not references, since it outlives the call that made it.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    /// Lets whoever started a routine stop it. A `Ref` to this is false once the routine has been cleared away.
    class Control : public Tracked {
    public:
        void stop() { stopped = true; }

    private:
        friend Routine;
        bool stopped = false;
    };

    struct promise_type {
        struct Pause {
            bool over;
            bool await_ready() const { return over; }
            void await_suspend(Handle) const {}
            void await_resume() const {}
        };

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { failure = std::current_exception(); }
        Pause await_transform(const Wait& wait);
        Pause await_transform(Routine&& inner);

        Control control;
        std::function<bool()> isOver;
        std::uint64_t pausedInFrame = 0;
        std::exception_ptr failure;
    };

    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    /// Runs on to the next wait, if the present one is over. Throws what the routine throws.
    void advance() const;
    bool finished() const { return handle.done() || handle.promise().control.stopped; }
    Control& control() const { return handle.promise().control; }

private:
    explicit Routine(Handle coroutine) : handle(coroutine) {}
    Handle handle;
};

using RoutineRef = Ref<Routine::Control>;

} // namespace engine
