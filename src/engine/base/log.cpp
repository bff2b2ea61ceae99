/*
 * Hands a message to the living listeners in the order they were made, on the thread that logs.
 */
#include "engine/base/log.h"

#include <mutex>
#include <vector>

namespace engine::log {
namespace {

// Recursive, so a handler that logs enters `write` again instead of deadlocking.
std::recursive_mutex mutex;
std::vector<const Listener*> listeners;

} // namespace

void write(Level level, const std::string& message) {
    const std::lock_guard lock(mutex);
    for (const Listener* listener : listeners) listener->handler(level, message);
}

Listener::Listener(Handler onMessage) : handler(std::move(onMessage)) {
    const std::lock_guard lock(mutex);
    listeners.push_back(this);
}

Listener::~Listener() {
    const std::lock_guard lock(mutex);
    std::erase(listeners, this);
}

} // namespace engine::log
