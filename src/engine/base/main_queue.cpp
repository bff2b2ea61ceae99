/*
 * Collects actions under a lock and runs them in order.
 */
#include "engine/base/main_queue.h"

#include "engine/base/log.h"

namespace engine {

void MainQueue::post(std::function<void()> action) {
    const std::lock_guard lock(mutex);
    posted.push_back(std::move(action));
}

void MainQueue::runPosted() {
    std::vector<std::function<void()>> due;
    {
        const std::lock_guard lock(mutex);
        // Swapping lets the actions run unlocked; what they post waits for the next `runPosted`.
        due.swap(posted);
    }
    for (const auto& action : due) log::guarded(action);
}

} // namespace engine
