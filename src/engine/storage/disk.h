#pragma once

#include "engine/base/service.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

/// Does work on the player's files in order, off the main loop's time. All of it is finished before the engine stops.
class Disk : public Service<Disk> {
public:
    Disk();
    ~Disk();

    /// The first job to throw gives the player one warning; the game plays on.
    void post(std::function<void()> job);
    /// Waits until every job is done.
    void finish();

private:
    void work();

    std::mutex mutex;
    std::condition_variable changed;
    /// The first stays in the queue while it runs.
    std::deque<std::function<void()>> jobs;
    bool closing = false;
    bool warned = false;
    std::thread worker;
};

inline Disk& disk() {
    return Disk::current();
}

} // namespace engine
