/*
 * Without a delay, answers run on the disk's thread. With one, they wait as futures in a queue
 * that the main loop empties from the front; the delay is the same for all, so due frames follow
 * the order of sending.
 */
#include "sdk/local/courier.h"

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/storage/disk.h"

#include <limits>

namespace sdk::local {

void Courier::send(Answer answer) {
    ++sent;
    if (!delay) return engine::disk().post(std::move(answer));
    std::promise<Answer> ready;
    ready.set_value(std::move(answer));
    parcels.push_back({engine::clock().frame() + *delay, ready.get_future()});
}

void Courier::sendAfter(std::function<Answer()> work) {
    ++sent;
    if (!delay) return engine::disk().post([work = std::move(work)] { work()(); });
    const auto task = std::make_shared<std::packaged_task<Answer()>>(std::move(work));
    parcels.push_back({engine::clock().frame() + *delay, task->get_future()});
    engine::disk().post([task] { (*task)(); });
}

void Courier::deliverDue() {
    deliverUpTo(engine::clock().frame());
}

void Courier::finish() {
    std::uint64_t sentBefore = 0;
    do {
        sentBefore = sent;
        engine::disk().finish();
        deliverUpTo(std::numeric_limits<std::uint64_t>::max());
        engine::mainQueue().runPosted();
    } while (sent != sentBefore);
    // The last round may have posted disk work that isn't counted as sent, such as a saved game's
    // commit.
    engine::disk().finish();
}

void Courier::deliverUpTo(std::uint64_t frame) {
    while (!parcels.empty() && parcels.front().dueFrame <= frame) {
        std::future<Answer> answer = std::move(parcels.front().answer);
        // Removed before it runs, as an answer may send another parcel. `get` waits for unfinished
        // work, so a slow disk doesn't change the frame.
        parcels.pop_front();
        engine::log::guarded([&] { answer.get()(); });
    }
}

} // namespace sdk::local
