#pragma once

#include <chrono>

namespace host {

/// Holds the loop to a frame rate, on displays that are faster and with drivers that don't wait for the display.
class FramePacer {
public:
    /// Sleeps until the next frame is due, and gives the seconds that it stands for.
    float wait(int framesPerSecond);
    /// After the loop has stood still: the next frame stands for one period, not for the time it stood.
    void restart() { frameStart = Clock::now(); }

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point frameStart = Clock::now();
};

} // namespace host
