#pragma once

#include "engine/base/service.h"

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

/// Carries actions from any thread to the start of the next frame.
class MainQueue : public Service<MainQueue> {
public:
    void post(std::function<void()> action);
    void runPosted();

private:
    std::mutex mutex;
    std::vector<std::function<void()>> posted;
};

inline MainQueue& mainQueue() {
    return MainQueue::current();
}

} // namespace engine
