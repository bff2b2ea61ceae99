/*
 * Keeps the registered resets and runs them in order.
 */
#include "engine/base/run_state.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& resets() {
    // Made on first use, so a `RunState` in any file can register during static initialization.
    static std::vector<std::function<void()>> all;
    return all;
}

} // namespace

void RunState::onReset(std::function<void()> reset) {
    resets().push_back(std::move(reset));
}

void RunState::resetAll() {
    for (const auto& reset : resets()) reset();
}

} // namespace engine
