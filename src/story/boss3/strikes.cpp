// The attacks that come out of the sky: the eyes' strikes on the floor, and the dark form's on the cat herself.

#include "engine/animation/animator.h"
#include "engine/base/dice.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/stage.h"
#include "story/boss3/common.h"
#include "story/boss3/controller.h"
#include "story/fight.h"

using engine::Object;
using engine::seconds;
using engine::Vec2;

namespace {

// Seconds.
constexpr float kQuickBeat = 0.1f;
constexpr float kSlowBeat = 0.2f;
constexpr float kEyeBeat = 0.25f;

constexpr float kFocusDepth = -1;

/// The left marker of the stretch of floor that a strike at the cat goes to.
std::size_t stretchAt(const Object& row, float x, bool facingLeft) {
    std::size_t passed = 0;
    while (passed < row.childCount() && row.child(passed)->xy().x < x) ++passed;
    // Markers come in pairs, the two ends of each stretch, so an odd number passed means that x is
    // between two ends. With 3 passed, the left end is marker 2.
    const bool onStretch = passed % 2 == 1;
    const std::size_t left = onStretch ? passed - 1 : facingLeft ? passed : passed + 2;
    // Keeps left + 1 a real marker: of 6 markers, 4 is the last that may be given. The row needs
    // at least two, or the subtraction wraps round.
    return std::min(left, row.childCount() - 2);
}

} // namespace

void Boss3Contoller::strikeAt(Vec2 foot) const {
    engine::stage().instantiate(*Laser, engine::Vec3(foot, 0));
}

engine::Routine Boss3Contoller::transformEffect() {
    co_await seconds(0.5f);
    for (const std::size_t marker : {2, 3}) strikeAt(floor->child(0)->child(marker)->xy());
}

void Boss3Contoller::changeEyeOpen() {
    run(laserAttackRound());
    changeState(Boss3State::eyeOpenMode);
}

engine::Routine Boss3Contoller::laserAttackRound() {
    // Kept from the start, so that a change of onLeft during the waits cannot send the end of the
    // round to the other side.
    const bool beganOnLeft = onLeft;
    // The two markers in the middle bound the sweep: 2 and 3 if there are 6.
    const std::size_t middle = floor->child(0)->childCount() / 2;
    Vec2 from = floor->child(0)->child(middle - 1)->xy();
    Vec2 to = floor->child(0)->child(middle)->xy();
    if (beganOnLeft) std::swap(from, to);
    // The arena's floor is struck at sixths of its width.
    const auto strike = [&](int sixths) { strikeAt(glm::mix(from, to, static_cast<float>(sixths) / 6)); };

    // Across, and back through the gaps.
    for (const int place : {0, 2, 4, 6}) {
        // If the sweep goes from -6 to 6, this pass strikes -6, -2, 2 and 6, and the one back
        // strikes 4, 0 and -4.
        strike(place);
        co_await seconds(kQuickBeat);
    }
    co_await seconds(0.9f);
    for (const int place : {5, 3, 1}) {
        strike(place);
        co_await seconds(kQuickBeat);
    }
    co_await seconds(bossHp >= 2 ? 1 : 1.5f);

    if (bossHp < 2) {
        // All the way across, inwards from both ends, and out again from the middle.
        for (int place = 0; place <= 6; ++place) {
            strike(place);
            co_await seconds(kSlowBeat);
        }
        co_await seconds(1);
        // Pairs 0 and 6, 1 and 5, 2 and 4. The middle, 3, is left to the next pass.
        for (int inset = 0; inset < 3; ++inset) {
            strike(inset);
            strike(6 - inset);
            co_await seconds(kSlowBeat);
        }
        co_await seconds(1.1f);
        for (int spread = 0; spread < 3; ++spread) {
            strike(3 + spread);
            // At spread 0 both sides are the same place, which must be struck once only. The pass
            // ends at 1 and 5, short of the ends.
            if (spread > 0) strike(3 - spread);
            co_await seconds(kSlowBeat);
        }
        co_await seconds(1);
    }
    co_await endLaserRound(beganOnLeft ? kLeftPoint : kRightPoint);
}

// Opening goes in three beats, from eyes 3 and 4 to eye 0. Closing skips the waits, so all five
// start together.
engine::Routine Boss3Contoller::openEyes(bool open) {
    const auto play = [&](std::size_t eye) { eyesAni[eye]->play(open ? "boss3_openEye" : "boss3_closeEye"); };
    play(3);
    play(4);
    if (open) co_await seconds(kEyeBeat);
    play(1);
    play(2);
    if (open) co_await seconds(kEyeBeat);
    play(0);
}

void Boss3Contoller::updateEye() {
    if (!laserEyeOffEnabled) return;
    // A timer apart from stateTimer, so these strikes keep their own pace.
    stateTimer2 += engine::deltaTime();
    if (!fight::lapse(stateTimer2, laserEyeAttackTime)) return;

    const Vec2 cat = fight::cat().xy();
    const bool facingLeft = fight::cat().SpriteRenderer()->flipX;
    const Object& row = *floor->child(cat.y > floorLine ? 1 : 0);
    const std::size_t left = stretchAt(row, cat.x, facingLeft);
    const float ahead = cat.x + engine::random().range(laserEyeOffsetRange) * (facingLeft ? -1.f : 1.f);
    // The strike leads the cat, but stays on the stretch: from x = 4, an offset of 3 to the right
    // on a stretch from 0 to 6 lands at 6, not 7. The height is the row's, not hers.
    strikeAt({glm::clamp(ahead, row.child(left)->xy().x, row.child(left + 1)->xy().x), row.xy().y});
}

// focusTimer serves twice: it measures the rest between attacks, and then the gap between strikes.
// It only advances in focusAttack, so that must run during the rest too.
void Boss3Contoller::updateDark() {
    if (focusAttacking || focusTimer <= focusTime) return;
    focusTimer = 0;
    focusAttacking = true;
    focusPoint->get<engine::Animator>()->restart("god_focusAttack_lock");
}

void Boss3Contoller::focusAttack() {
    focusTimer += engine::deltaTime();
    if (!focusAttacking) return;
    // The mark follows her every frame until the strike is made, so it falls where she is then.
    focusPoint->setPosition({fight::cat().xy(), kFocusDepth});
    if (!fight::lapse(focusTimer, focusAttackTimeGap)) return;
    engine::stage().instantiate(*focusAttackPrefab, focusPoint->position());
    // focusAttackTime is a number of strikes here, not a duration.
    if (++focusAttackCounter >= focusAttackTime) resetFocusAttack();
}

void Boss3Contoller::resetFocusAttack() {
    focusAttacking = false;
    focusAttackCounter = 0;
    focusTimer = 0;
    focusPoint->setPosition(boss3::kParked);
}
