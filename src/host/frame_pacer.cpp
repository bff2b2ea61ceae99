#include "host/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace host {
namespace {

/// A display that runs a hair faster than it says should set the pace, or it would show a frame twice now and then.
constexpr double kHaste = 0.998;

} // namespace

float FramePacer::wait(int framesPerSecond) {
    const auto period = std::chrono::round<Clock::duration>(std::chrono::duration<double>(kHaste / framesPerSecond));
    const Clock::time_point previous = frameStart;
    // Lateness of up to a frame is made up by the next frames, so that the game sees even steps.
    frameStart = std::max(previous + period, Clock::now() - period);
    std::this_thread::sleep_until(frameStart);
    return std::chrono::duration<float>(frameStart - previous).count();
}

} // namespace host
