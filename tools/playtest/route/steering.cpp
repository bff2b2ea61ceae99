#include "playtest/route/steering.h"

#include "engine/math/easing.h"
#include "engine/physics/physics.h"
#include "playtest/route/world.h"
#include "world/cat/player_platformer_controller.h"

#include <numeric>

namespace playtest {
namespace {

constexpr float kFrame = engine::Clock::kDefaultStep;
constexpr float kCloseEnough = 0.06f; // units
constexpr float kDeepestDrop = 30;    // units
constexpr int kLongestFlight = 300;   // frames

// What the player has learnt of the cat's handling. The guess is made again in every frame, so it need not be exact.
constexpr float kSteerTime = 0.12f; // seconds to follow a held direction
constexpr float kCoastTime = 0.1f;  // seconds to lose it
constexpr float kAirGrip = 4;
constexpr float kLegLength = 0.16f; // units from her origin to the ground

/// The cat's sideways motion, as it can be played forward in the mind.
struct Glide {
    float x = cat().xy().x;
    float speed = cat().Velocity().x;
    float topSpeed = cat().MaxSpeed();
    float steering = cat().Steering();
    float steeringRate = cat().SteeringRate();

    void fly(int side) {
        const float wanted = steering * topSpeed;
        const bool outrunsSteering = speed * wanted > 0 && std::abs(speed) > std::abs(wanted);
        if (!outrunsSteering) speed = engine::smoothStep(speed, wanted, std::abs(wanted) * kFrame * kAirGrip);
        x += speed * kFrame;
        steering = engine::smoothDamp(steering, static_cast<float>(side), steeringRate,
                                      side != 0 ? kSteerTime : kCoastTime, kFrame);
    }
};

/// The height at which she would stand on the highest ground at `x` that lies below `top`.
std::optional<float> footingAt(float x, float top) {
    const engine::Hit hit =
        engine::physics().raycast({x, top - kLegLength}, {0, -1}, kDeepestDrop, {.except = &cat().object()});
    if (!hit || hit.distance == 0) return {};
    return hit.point.y + kLegLength;
}

int framesToLand(float x) {
    const float gravity = -engine::physics().gravity().y * cat().GravityModifier();
    if (gravity <= 0) return kLongestFlight;
    const float y = cat().xy().y;
    const float speed = cat().Velocity().y;
    const float rise = std::max(speed, 0.f);
    const float top = y + rise * rise / (2 * gravity);
    // Over nothing, the best that can be done is to get there before she is lower than now.
    const float drop = y - footingAt(x, top).value_or(y);
    const float seconds = (speed + std::sqrt(std::max(speed * speed + 2 * gravity * drop, 0.f))) / gravity;
    return std::min(static_cast<int>(seconds / kFrame), kLongestFlight);
}

} // namespace

int steerToStopAt(const Hands& hands, float x) {
    const Glide now;
    const std::vector<int> underway = hands.steeringUnderway();
    const float owed = static_cast<float>(std::reduce(underway.begin(), underway.end())) * kFrame;
    const float coast = now.steering * kCoastTime + now.steeringRate * kCoastTime * kCoastTime / 4;
    const float gap = x - (now.x + (owed + coast) * now.topSpeed);
    return std::abs(gap) < kCloseEnough ? 0 : gap < 0 ? -1 : 1;
}

int steerToLand(const Hands& hands, Landing landing) {
    int frames = framesToLand(landing.x);
    const float goal = landing.x + landing.drift * static_cast<float>(frames) * kFrame;
    Glide start;
    for (const int side : hands.steeringUnderway()) start.fly(side);
    frames -= hands.lag();
    // With no time left to plan, heading there is never wrong.
    if (frames <= 1) return steerToStopAt(hands, goal);

    const auto missIfLetGo = [&](Glide glide, int after) {
        for (int frame = after; frame < frames; ++frame) glide.fly(0);
        return std::abs(glide.x - goal);
    };
    // Tries holding each side for every length of time, against letting go now.
    int best = 0;
    float leastMiss = missIfLetGo(start, 0);
    if (leastMiss < kCloseEnough) return 0;
    for (const int side : {-1, 1}) {
        Glide glide = start;
        for (int held = 1; held <= frames; ++held) {
            glide.fly(side);
            if (const float miss = missIfLetGo(glide, held); miss < leastMiss) {
                leastMiss = miss;
                best = side;
            }
        }
    }
    return best;
}

} // namespace playtest
