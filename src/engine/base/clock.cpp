#include "engine/base/clock.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kLongestFrame = 0.1f;  // seconds; a longer stall slows the game instead of jumping it
constexpr float kHair = 0.002f;        // seconds by which a frame may miss the display's period
constexpr float kShortestStep = 1e-4f; // seconds
constexpr int kMostStepsPerFrame = 8;
constexpr double kRounding = 1e-7; // seconds

} // namespace

void Clock::setTimeScale(float timeScale) {
    scale = std::max(timeScale, 0.f);
}

void Clock::setStep(float seconds) {
    stepLength = std::max(seconds, kShortestStep);
}

void Clock::beginFrame(float seconds) {
    wallSeconds = std::max(seconds, 0.f);
    unscaledDelta = std::abs(seconds - kDefaultStep) < kHair ? kDefaultStep : std::clamp(seconds, 0.f, kLongestFrame);
    scaledDelta = unscaledDelta * scale;
    unscaledTime += unscaledDelta;
    scaledTime += scaledDelta;
    owed += scaledDelta;
    stepsTaken = 0;
    ++frames;
}

bool Clock::nextStep() {
    if (stepsTaken == kMostStepsPerFrame) owed = 0;
    stepping = scaledDelta > 0 && owed + kRounding >= stepLength;
    if (stepping) {
        owed -= stepLength;
        ++stepsTaken;
    }
    return stepping;
}

} // namespace engine
