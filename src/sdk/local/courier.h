#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <future>
#include <optional>

namespace sdk::local {

/// Carries the services' answers back to the game, in the order they were sent and never within the call.
class Courier {
public:
    using Answer = std::function<void()>;

    /// With a delay, each answer comes on the main loop that many frames later, so that a run can be repeated.
    /// Without one it comes from another thread as soon as it can.
    explicit Courier(std::optional<int> delayFrames) : delay(delayFrames) {}

    void send(Answer answer);
    /// Does `work` on the disk's thread, and sends the answer that it gives. It must not throw.
    void sendAfter(std::function<Answer()> work);

    /// Call once a frame.
    void deliverDue();
    /// Delivers every answer now, and those to the requests that follow from them.
    void finish();

private:
    struct Parcel {
        std::uint64_t dueFrame;
        std::future<Answer> answer;
    };

    void deliverUpTo(std::uint64_t frame);

    std::optional<int> delay;
    std::deque<Parcel> parcels;
    std::uint64_t sent = 0;
};

} // namespace sdk::local
