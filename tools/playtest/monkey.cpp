#include "playtest/monkey.h"

#include "engine/base/device.h"

namespace playtest {
namespace {

/// How often something is pressed, and for how long; both in frames.
struct Habit {
    float meanRest;
    int longestHold;
};

// It leans to the right, where levels lead, and is slow to press Cancel, which pauses or quits.
const std::map<Button, Habit> kHabits{
    {Button::Left, {150, 50}}, {Button::Right, {30, 120}}, {Button::Up, {120, 30}},    {Button::Down, {120, 30}},
    {Button::Jump, {30, 10}},  {Button::Active, {50, 6}},  {Button::Cancel, {600, 4}},
};
constexpr Habit kPointerHabit{15, 12};
constexpr float kDragChance = 0.2f;
constexpr float kFastestDrag = 40; // pixels in a frame

/// For how many frames a press that begins now lasts; 0 when none does.
int roll(engine::Random& random, const Habit& habit) {
    return random.value() * habit.meanRest < 1 ? random.range(1, habit.longestHold + 1) : 0;
}

} // namespace

void Monkey::play(Hands& hands) {
    playButtons(hands);
    playPointer(hands);
}

void Monkey::playButtons(Hands& hands) {
    for (const auto& [button, habit] : kHabits) {
        int& frames = holds[button];
        if (frames > 0) {
            hands.hold(button);
            --frames;
        } else {
            frames = roll(random, habit);
        }
    }
}

void Monkey::playPointer(Hands& hands) {
    const Vec2 screen = engine::device().screenSize;
    if (pointerHold > 0) {
        hands.point(pointer);
        pointer = glm::clamp(pointer + pointerDrift, Vec2(0), screen);
        --pointerHold;
    } else if ((pointerHold = roll(random, kPointerHabit)) > 0) {
        pointer = screen * Vec2{random.value(), random.value()};
        pointerDrift = random.value() < kDragChance ? random.insideUnitCircle() * kFastestDrag : Vec2(0);
    }
}

} // namespace playtest
