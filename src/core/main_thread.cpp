/*
 * Remembers one thread's id, and compares against it to run an action at once or queue it.
 */
#include "core/main_thread.h"

#include "engine/base/main_queue.h"
#include "engine/base/run_state.h"

#include <atomic>
#include <thread>

namespace {

std::atomic<std::thread::id> s_mainThreadId;
// A default id equals that of no running thread, so `Run` queues everything until registration.
const engine::RunState kRunState{+[] { s_mainThreadId = std::thread::id(); }};

} // namespace

void MainThread::RegisterMainThread() {
    s_mainThreadId = std::this_thread::get_id();
}

bool MainThread::IsMainThread() {
    return s_mainThreadId.load() == std::this_thread::get_id();
}

void MainThread::Run(std::function<void()> action) {
    if (!action) return;
    if (IsMainThread())
        action();
    else
        engine::mainQueue().post(std::move(action));
}
