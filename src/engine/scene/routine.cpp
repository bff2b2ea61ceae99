#include "engine/scene/routine.h"

#include "engine/base/clock.h"

namespace engine {
namespace {

/// Keeps a wait of a whole number of frames from taking one more through rounding.
constexpr float kRounding = 1e-4f; // seconds

} // namespace

Wait nextFrame() {
    return {[] { return true; }};
}

Wait seconds(float duration) {
    return {[end = clock().time() + duration] { return clock().time() + kRounding >= end; }};
}

Wait realSeconds(float duration) {
    return {[end = clock().realTime() + duration] { return clock().realTime() + kRounding >= end; }};
}

Wait until(std::function<bool()> condition) {
    return {std::move(condition), true};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(const Wait& wait) {
    isOver = wait.isOver;
    pausedInFrame = clock().frame();
    return {wait.askNow && isOver()};
}

Routine::promise_type::Pause Routine::promise_type::await_transform(Routine&& inner) {
    return await_transform(until([routine = std::make_shared<Routine>(std::move(inner))] {
        routine->advance();
        return routine->finished();
    }));
}

Routine& Routine::operator=(Routine&& other) noexcept {
    std::swap(handle, other.handle);
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

void Routine::advance() const {
    if (finished()) return;
    // The routine may start others, which can move this object; its frame stays where it is.
    const Handle coroutine = handle;
    promise_type& promise = coroutine.promise();
    try {
        if (promise.isOver && (promise.pausedInFrame == clock().frame() || !promise.isOver())) return;
        if (!promise.control.stopped) coroutine.resume();
        if (promise.failure) std::rethrow_exception(promise.failure);
    } catch (...) {
        promise.control.stop();
        throw;
    }
}

} // namespace engine
