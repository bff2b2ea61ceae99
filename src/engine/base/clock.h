#pragma once

#include "engine/base/service.h"

#include <cstdint>

namespace engine {

/// Scaled and real time, and how many physics steps each frame owes.
class Clock : public Service<Clock> {
public:
    static constexpr float kDefaultStep = 1.f / 60;

    /// Scaled seconds of this frame. Within a physics step, that step's length.
    float delta() const { return stepping ? step() : scaledDelta; }
    float realDelta() const { return unscaledDelta; }
    /// Seconds of this frame as the wall clock saw them, neither held to the longest frame nor rounded to the
    /// display's: for counting time played, which a stall must not shorten.
    float wallDelta() const { return wallSeconds; }
    double time() const { return scaledTime; }
    double realTime() const { return unscaledTime; }
    std::uint64_t frame() const { return frames; }

    float timeScale() const { return scale; }
    /// Takes effect with the next frame.
    void setTimeScale(float timeScale);
    /// Seconds of one physics step.
    float step() const { return stepLength; }
    /// The step has a floor, so slow motion may ask for any length.
    void setStep(float seconds);

    void beginFrame(float seconds);
    /// Begins the frame's next physics step; false when none is owed.
    bool nextStep();

private:
    float scale = 1;
    float stepLength = kDefaultStep;
    float scaledDelta = 0;
    float unscaledDelta = 0;
    float wallSeconds = 0;
    double scaledTime = 0;
    double unscaledTime = 0;
    double owed = 0;
    int stepsTaken = 0;
    bool stepping = false;
    std::uint64_t frames = 0;
};

inline Clock& clock() {
    return Clock::current();
}

/// Scaled seconds of this frame, or of this physics step.
inline float deltaTime() {
    return clock().delta();
}

} // namespace engine
