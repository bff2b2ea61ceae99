#pragma once

#include "engine/audio/clip.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <span>
#include <thread>
#include <vector>

namespace host {

/// A clip decoded on a thread of its own, a moment ahead of the mixer, and followed on the very next sample by the clip
/// that is to loop after it. A track takes ten megabytes a minute when decoded whole; this holds a second of it.
class TrackStream {
public:
    TrackStream(const engine::Clip& first, const engine::Clip* thenLoop);
    ~TrackStream();
    TrackStream(const TrackStream&) = delete;
    TrackStream& operator=(const TrackStream&) = delete;

    /// What goes round once the current pass has ended; nothing ends the stream there.
    void loopAfter(const engine::Clip* clip) { next = clip; }
    /// Enough is decoded for the mixer not to run dry at the start.
    bool ready() const;
    /// All that was decoded has been played, and nothing follows.
    bool ended() const;
    /// Called by the mixer's thread: the next samples, and silence where there are none yet.
    void fill(std::span<std::int16_t> into);

private:
    void decode(const engine::Clip& first);
    /// Gives false once the stream is being taken down.
    bool waitForRoom();

    std::vector<std::int16_t> ring;
    /// Samples decoded and played since the start. Each is written by one thread only.
    std::atomic<std::uint64_t> written = 0;
    std::atomic<std::uint64_t> played = 0;
    std::atomic<const engine::Clip*> next;
    std::atomic<bool> finished = false;
    std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    std::thread worker;
};

} // namespace host
