/*
 * Decodes clips on a worker thread into a ring that the mixer's thread empties through `fill`.
 * They share `written` and `played`, counts that only grow: the difference is what the ring holds,
 * the remainder by its size the place. Samples are stored before `written` is raised, so the mixer
 * never reads unfinished ones.
 */
#include "host/track_stream.h"

#include "engine/base/log.h"
#include "host/clip_decoder.h"

#include <algorithm>

namespace host {
namespace {

constexpr std::size_t kRingSamples = kSampleRate * kStereo; // a second
constexpr std::size_t kBlockSamples = 4096;
/// The mixer may start once this much is there.
constexpr std::size_t kReadySamples = kRingSamples / 4;
constexpr auto kPause = std::chrono::milliseconds(10);

} // namespace

// The thread refers to `first` itself, so that clip must outlive its decoding. `worker` is
// declared last, so every other member exists before it starts.
TrackStream::TrackStream(const engine::Clip& first, const engine::Clip* thenLoop)
    : ring(kRingSamples), next(thenLoop), worker([this, &first] { decode(first); }) {}

TrackStream::~TrackStream() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_all();
    worker.join();
}

bool TrackStream::ready() const {
    return finished || written >= kReadySamples;
}

bool TrackStream::ended() const {
    return finished && played == written;
}

void TrackStream::fill(std::span<std::int16_t> into) {
    const std::uint64_t from = played.load(std::memory_order_relaxed);
    // With 10000 written, 9000 played and 1024 asked for, 1000 are copied and 24 zeros follow.
    const auto count = static_cast<std::size_t>(std::min<std::uint64_t>(written.load() - from, into.size()));
    for (std::size_t i = 0; i < count; ++i) into[i] = ring[(from + i) % ring.size()];
    std::fill(into.begin() + static_cast<std::ptrdiff_t>(count), into.end(), std::int16_t(0));
    played = from + count;
    wake.notify_one();
}

bool TrackStream::waitForRoom() {
    std::unique_lock lock(mutex);
    // The mixer never takes the lock, so its wake-up may come between the test and the wait: hence the timeout.
    while (!stopping && written - played + kBlockSamples > ring.size()) wake.wait_for(lock, kPause);
    return !stopping;
}

void TrackStream::decode(const engine::Clip& first) {
    std::vector<std::int16_t> block(kBlockSamples);
    engine::log::guarded([&] {
        // `next` is read afresh as each clip ends, so a loop goes round until `loopAfter` gives
        // null.
        for (const engine::Clip* clip = &first; clip; clip = next) {
            ClipReader reader(clip->file);
            while (waitForRoom()) {
                const std::size_t count = reader.read(block);
                if (count == 0) break;
                const std::uint64_t from = written.load(std::memory_order_relaxed);
                for (std::size_t i = 0; i < count; ++i) ring[(from + i) % ring.size()] = block[i];
                written = from + count;
            }
            const std::lock_guard lock(mutex);
            if (stopping) return;
        }
    });
    // Set after the last change to `written`, so `ended` can't mistake a ring run dry for the end.
    finished = true;
}

} // namespace host
