#include "playtest/route/moves.h"

#include "engine/scene/scenes.h"
#include "playtest/route/steering.h"
#include "playtest/route/world.h"
#include "world/blocks/block.h"
#include "world/cat/player_platformer_controller.h"

namespace playtest {
namespace {

using engine::nextFrame;

constexpr float kFrame = engine::Clock::kDefaultStep;
constexpr float kNearEnough = 0.1f;     // units, at the end of a run
constexpr float kSwimNearEnough = 0.3f; // units
constexpr float kWidestMiss = 0.6f;     // units, at the end of an aimed jump
constexpr float kBounceSpeed = 1;       // units per second gained upwards in one frame
constexpr int kStrokePeriod = 8;        // frames; the cat can't swim any faster

int sign(float value) {
    return (value > 0) - (value < 0);
}

int sideOf(float x) {
    return sign(x - cat().xy().x);
}

/// Tells when a flight is over: on the ground, in water, or thrown up again by something springy.
class Flight {
public:
    bool over() {
        const float speed = cat().Velocity().y;
        const float before = std::exchange(lastSpeed, speed);
        const bool bounced = before < 0 && speed > 0 && speed - before > kBounceSpeed;
        return standing() || bounced || (cat().InWater() && speed <= 0);
    }

private:
    float lastSpeed = 0;
};

/// Presses Jump, and ends with the cat in the air.
Routine spring(Hands& hands, int side) {
    co_await press(hands, Button::Jump, engine::Cell(side, 0));
    // A finger's press may take a frame longer than a key's, and a block may take a while to let go.
    for (; standing() || !cat().CanMove(); co_await nextFrame()) hands.steer(side);
}

/// A cat that is inside a block first comes out on top of it.
Routine takeOff(Hands& hands, int side) {
    if (blockAroundCat()) co_await spring(hands, 0);
    while (flying()) co_await nextFrame();
    co_await spring(hands, side);
}

const Block& blockNamed(const std::string& name) {
    const engine::Ref<Block> block = objectNamed(name).getInChildren<Block>();
    if (!block) throw StepError(fmt::format("'{}' is not a block", name));
    return *block;
}

} // namespace

Place Place::read(Words& words) {
    const std::string word = words.word("an x or an object");
    const std::optional<float> number = toNumber(word);
    return number ? Place{*number} : Place{.object = word};
}

float Place::x() const {
    return object.empty() ? fixed : objectNamed(object).xy().x;
}

Routine whileInControl(Routine move) {
    while (!hasControl()) co_await nextFrame();
    for (const int scene = engine::scenes().entered(); engine::scenes().entered() == scene && cat().allowControl;) {
        move.advance();
        if (move.finished()) break;
        co_await nextFrame();
    }
}

Routine runTo(Hands& hands, Place place, std::optional<Place> nextJump) {
    const int side = sideOf(place.x());
    if (nextJump && sign(nextJump->x() - place.x()) == side) {
        for (; sideOf(place.x()) == side || flying(); co_await nextFrame())
            hands.steer(flying() ? steerToLand(hands, {place.x()}) : side);
        co_return;
    }
    for (;; co_await nextFrame()) {
        const bool there = std::abs(place.x() - cat().xy().x) <= kNearEnough;
        if (flying())
            hands.steer(steerToLand(hands, {place.x()}));
        else if (!there)
            hands.steer(steerToStopAt(hands, place.x()));
        else if (cat().Steering() == 0 && hands.caughtUp())
            co_return;
    }
}

Routine jump(Hands& hands, int side, std::optional<int> frames) {
    co_await takeOff(hands, side);
    Flight flight;
    for (int frame = 0; frames ? frame < *frames : !flight.over(); ++frame) {
        hands.steer(side);
        co_await nextFrame();
    }
}

Routine jumpTo(Hands& hands, Place place) {
    const bool straightUp = std::abs(place.x() - cat().xy().x) < kNearEnough;
    co_await takeOff(hands, straightUp ? 0 : sideOf(place.x()));
    co_await landAt(hands, place);
}

Routine landAt(Hands& hands, Place place) {
    for (; standing() && std::abs(place.x() - cat().xy().x) > kNearEnough; co_await nextFrame())
        hands.steer(sideOf(place.x()));

    Flight flight;
    for (float last = place.x(); !flight.over(); co_await nextFrame()) {
        const float x = place.x();
        hands.steer(steerToLand(hands, {x, (x - std::exchange(last, x)) / kFrame}));
    }
    if (const float miss = std::abs(place.x() - cat().xy().x); miss > kWidestMiss && place.object.empty())
        throw StepError(fmt::format("she came down {:.2f} away", miss));
}

Routine swimTo(Hands& hands, Vec2 goal) {
    for (int sinceStroke = kStrokePeriod; glm::distance(cat().xy(), goal) > kSwimNearEnough; ++sinceStroke) {
        hands.steer(steerToStopAt(hands, goal.x));
        if (cat().xy().y < goal.y - kNearEnough && sinceStroke >= kStrokePeriod) {
            hands.hold(Button::Jump);
            sinceStroke = 0;
        }
        co_await nextFrame();
    }
}

Routine push(Hands& hands, std::string name, float x) {
    float last = objectNamed(name).xy().x;
    for (const int side = sign(x - last);; co_await nextFrame()) {
        const float now = objectNamed(name).xy().x;
        const float onLettingGo = now + (now - std::exchange(last, now)) * static_cast<float>(hands.lag() + 1);
        if (side == 0 || sign(x - onLettingGo) != side) break;
        hands.steer(side);
    }
    while (!hands.caughtUp()) co_await nextFrame();
}

Routine useBlock(Hands& hands, std::string name) {
    engine::Cell steering(0);
    for (bool aiming = false;; co_await nextFrame()) {
        const Block& block = blockNamed(name);
        const Vec2 way = block.xy() - cat().xy();
        const bool targeted = Block::target == &block;
        // Steering also moves her, so on the ground it waits until the block is in reach and another has the target.
        aiming |= !targeted && hands.caughtUp() && block.conditionCheck();
        if (aiming || flying()) steering = {sign(way.x), aiming ? sign(way.y) : 0};
        hands.steer(steering.x, steering.y);
        if (targeted && hands.caughtUp()) break;
    }
    co_await press(hands, Button::Active, steering);
}

Routine enterBlock(Hands& hands, std::string name) {
    co_await useBlock(hands, name);
    if (blockAroundCat() != &blockNamed(name).object()) throw StepError("the press did not take her into it");
}

Routine leaveBlock(Hands& hands) {
    if (!blockAroundCat()) throw StepError("she is not inside a block");
    co_await spring(hands, 0);
}

} // namespace playtest
