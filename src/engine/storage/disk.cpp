/*
 * Runs posted jobs one after another on a worker thread. One mutex guards the queue and `closing`,
 * and one condition variable wakes both the worker and those who wait in `finish`.
 */
#include "engine/storage/disk.h"

#include "engine/base/log.h"

#include <utility>

namespace engine {

Disk::Disk() : worker([this] { work(); }) {}

Disk::~Disk() {
    {
        const std::lock_guard lock(mutex);
        closing = true;
    }
    changed.notify_all();
    worker.join();
}

void Disk::post(std::function<void()> job) {
    const std::lock_guard lock(mutex);
    jobs.push_back(std::move(job));
    changed.notify_all();
}

// Must not be called from a job, which would wait for its own removal from the queue.
void Disk::finish() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return jobs.empty(); });
}

void Disk::work() {
    std::unique_lock lock(mutex);
    while (true) {
        changed.wait(lock, [&] { return closing || !jobs.empty(); });
        // Reached with an empty queue just when closing, so jobs still queued at shutdown run
        // first.
        if (jobs.empty()) return;
        const auto job = std::move(jobs.front());
        // Unlocked during the job, so that `post` needn't wait for slow files.
        lock.unlock();
        try {
            job();
        } catch (const std::exception& failure) {
            if (!std::exchange(warned, true)) log::warning("Progress can't be saved: {}", failure.what());
        }
        lock.lock();
        jobs.pop_front();
        changed.notify_all();
    }
}

} // namespace engine
