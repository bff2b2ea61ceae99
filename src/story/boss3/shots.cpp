// What the god throws: chasers, rows and snakes.

#include "engine/scene/stage.h"
#include "story/boss3/controller.h"
#include "story/boss3/hazards.h"
#include "story/fight.h"
#include "world/objects/mover.h"

using engine::Vec2;

namespace {

/// Before the cat, and behind the ground.
constexpr float kShotDepth = -1.5f;

} // namespace

// Each shot starts where the god is, and is handed back so that the caller can aim it.
engine::Ref<engine::Object> Boss3Contoller::shoot(const engine::Template& bullet) const {
    return engine::stage().instantiate(bullet, engine::Vec3(godObject->xy(), kShotDepth));
}

void Boss3Contoller::shootChaser() const {
    shoot(*delayShootBullet)->get<Mover>()->setChaseTarget(&fight::cat().object(), true);
}

// With rowShootPivot already at rowShootAmount, the first step of updateRowShoot goes straight to
// the turn between waves.
void Boss3Contoller::changeRowShoot() {
    // Until he is down to his last life, the second round is over before it has begun.
    if (rowShootRound >= 1 && bossHp >= 2)
        rowShootPivot = rowShootAmount;
    else
        rowShootPivot = rowShootWavePivot = 0;
    changeState(Boss3State::rowShoot);
    rowShootSide = 1;
    // One step further back than the first shot, since updateRowShoot adds a step before it fires.
    // With a step of 10 and 5 shots this is 30, so they go at -20, -10, 0, 10 and 20.
    const int halfWave = rowShootAngleStep * (rowShootAmount / 2 + 1);
    rowShootCurrentAngle =
        rowShootBaseAngle * static_cast<float>(getSign() * rowShootRound) - static_cast<float>(halfWave);
}

void Boss3Contoller::updateRowShoot() {
    stateTimer += engine::deltaTime();
    if (!fight::lapse(stateTimer, rowShootTimeStep)) return;

    if (++rowShootPivot <= rowShootAmount) {
        rowShootCurrentAngle += static_cast<float>(rowShootAngleStep * rowShootSide);
    } else {
        // The turn fires a shot itself. At a step of 10, a wave of 5 that ended at 20 is followed
        // by 4 shots back, at 15, 5, -5 and -15, then by 5 forward from -20.
        const bool odd = ++rowShootWavePivot % 2 == 1;
        rowShootPivot = odd ? 2 : 1;
        rowShootSide = odd ? -1 : 1;
        if (rowShootWavePivot >= rowShootWave) return endRowShoot();
        // Each wave covers the gaps of the one before.
        rowShootCurrentAngle -= static_cast<float>(rowShootAngleStep) / 2;
    }
    shoot(*rowShootBullet)->get<Mover>()->changeDirection(Mover::DirFromAngle(rowShootCurrentAngle + 180), false);
    _rowShootSound.Play();
}

void Boss3Contoller::changeSnakeShoot() {
    changeState(Boss3State::snakeShoot);
    // The timer starts full, so the first snake does not wait a whole snakeTime.
    stateTimer = snakeTime;
}

void Boss3Contoller::updateSnakeShoot() {
    stateTimer += engine::deltaTime();
    if (!fight::lapse(stateTimer, snakeTime)) return;
    const Vec2 toCat = fight::cat().xy() - godObject->xy();
    const auto snake = shoot(*snakeBullet);
    // The way to the cat, turned a quarter to the left: (3, -4) gives (4, 3).
    snake->get<SnakeBullet>()->initial(-toCat.y, toCat.x, 0);
    snake->get<Mover>()->changeDirection({toCat, 0}, false);
    _snakeSound.Play();
}
