// What follows what. Each of his two lives runs: a row shot, a delayed shot, two dashes, a second row shot, the eyes'
// laser round and one more dash, after which the portal opens and the cannon can be readied. In the first life the
// second row shot is empty and he then only watches; in the second he is dark, and ends with snakes.

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "story/boss3/cannon.h"
#include "story/boss3/common.h"
#include "story/boss3/controller.h"
#include "story/boss3/hitter.h"
#include "story/fight.h"
#include "story/story_manager.h"
#include "ui/hud/ui_manager.h"

using engine::seconds;
using engine::Vec2;

namespace {

/// Where the delayed shot flies to and how he then draws back, when he is on the right.
constexpr Vec2 kFlight{3.8f, -2.7f};
constexpr Vec2 kRecoil{-0.1f, 0.2f};

// Seconds of rest.
constexpr float kUsualRest = 2;
constexpr float kAfterRowShot = 0.5f;
constexpr float kAfterDelayedShot = 2.1f;
constexpr float kAfterDashes = 1.3f;
constexpr float kAfterLaserRound = 1;
constexpr float kAfterHit = 3;
constexpr float kAfterDarkening = 5;

} // namespace

void Boss3Contoller::startFight(bool on) {
    if (on) {
        changeWait(Boss3State::rowShoot, kUsualRest, kCentrePoint);
        godObject->get<engine::BoxCollider>()->setEnabled(true);
    }
    // attackGod ignores hits while this is false. Passing false changes nothing but this flag.
    started = on;
}

void Boss3Contoller::stopGod() {
    form = Boss3Form::normal;
    changeWait(Boss3State::waiting, kForEver, kCentrePoint);
}

// Zeroes both timers, so a caller that needs its own stateTimer must set it afterwards, as
// changeWait does.
void Boss3Contoller::changeState(Boss3State next) {
    state = next;
    stateTimer = stateTimer2 = 0;
    baseMove = next == Boss3State::waiting;
}

// While he waits, stateTimer counts down and GodPoses reads it as the rest left; in the dash and
// the delayed shot it counts up. A negative resetPoint leaves targetPos as it was.
void Boss3Contoller::changeWait(Boss3State next, float waitTime, int resetPoint) {
    if (resetPoint >= 0) targetPos = platformInitPoint->child(static_cast<std::size_t>(resetPoint))->xy();
    changeState(Boss3State::waiting);
    nextState = next;
    stateTimer = waitTime;
}

void Boss3Contoller::updateWait() {
    stateTimer -= engine::deltaTime();
    if (stateTimer >= 0) return;
    switch (nextState) {
    case Boss3State::delayShoot:
        // targetPos still holds the resting point, which changeDelayShoot takes as the start of
        // the arc. From (0, 0) he flies to (3.8, -2.7) with a sign of 1, and to (-3.8, -2.7) with
        // -1.
        return changeDelayShoot(targetPos.x + kFlight.x * static_cast<float>(getSign()), targetPos.y + kFlight.y);
    case Boss3State::dush: return changeDush();
    case Boss3State::rowShoot: return changeRowShoot();
    case Boss3State::transform: return changeTransform(Boss3State::rowShoot);
    case Boss3State::eyeOpenMode: return changeEyeOpen();
    case Boss3State::snakeShoot: return changeSnakeShoot();
    case Boss3State::waiting:
    case Boss3State::darkMode: return;
    }
}

// The form picks the branch, and `next` matters only to the normal one. In the open area, with
// more than one life left, he rests until something else, such as a hit, starts another wait; on
// the last life the snakes follow.
void Boss3Contoller::changeTransform(Boss3State next) {
    if (form == Boss3Form::openArea) {
        if (bossHp > 1)
            changeWait(Boss3State::waiting, kForEver, kCentrePoint);
        else
            changeWait(Boss3State::snakeShoot, kUsualRest, kCentrePoint);
    } else if (form == Boss3Form::normal) {
        run(transformEffect());
        godObject->get<engine::Animator>()->setBool("black", true);
        changeWait(next, kAfterDarkening, kCentrePoint);
        form = Boss3Form::dark;
        resetFocusAttack();
        focusTimer = focusInitTime;
    } else {
        _openEyeSound.Play();
        run(openEyes(true));
        changeWait(Boss3State::eyeOpenMode, kUsualRest, kCentrePoint);
    }
}

// rowShootRound flips between 0 and 1. From 0, the first row shot leads to the delayed shot; the
// second sets the eye form, with which changeTransform opens the eyes.
void Boss3Contoller::endRowShoot() {
    rowShootRound = 1 - rowShootRound;
    if (rowShootRound == 1) return changeWait(Boss3State::delayShoot, kAfterRowShot, kCentrePoint);
    form = Boss3Form::eye;
    changeWait(Boss3State::transform, kUsualRest, kCentrePoint);
}

void Boss3Contoller::endDelayShoot() {
    // Only x is mirrored by his side: a sign of -1 gives (0.1, 0.2). The wait below names no
    // resting point, since that would overwrite this spot.
    targetPos += kRecoil * Vec2(getSign(), 1);
    changeWait(Boss3State::dush, kAfterDelayedShot, kNoPoint);
}

void Boss3Contoller::endDush() {
    onLeft = !onLeft;
    // The dash after the laser round stands alone. It leaves dushRound untouched, so the next pair
    // of dashes is still counted from its start.
    if (form == Boss3Form::eye) {
        form = Boss3Form::openArea;
        return changeWait(Boss3State::transform, kUsualRest, kCentrePoint);
    }
    dushRound = 1 - dushRound;
    if (dushRound == 1) return changeDush();
    changeWait(Boss3State::rowShoot, kAfterDashes, onLeft ? kLeftPoint : kRightPoint);
}

// Runs beside the state machine: his rest of 1 s ends, and the dash's warning begins, during the
// first pause of 2 s. The attach points change again after 4 s, and the cat's invincibility ends
// after about 4.6 s.
engine::Routine Boss3Contoller::endLaserRound(int restingPoint) {
    changeWait(Boss3State::dush, kAfterLaserRound, restingPoint);
    co_await seconds(2);

    Boss3Cannon::_instance->resetPrepare();
    showPortal(false);
    showAttachPoint(false, true);
    fight::cat().deselectArrow();
    run(openEyes(false));
    co_await seconds(2);

    showAttachPoint(true, true);
    co_await seconds(0.6f);

    fight::cat().invincible = false;
    co_await prepareCannon();
    laserEyeOffEnabled = true;
}

void Boss3Contoller::attackGod() {
    if (started) run(attackGodReset());
}

engine::Routine Boss3Contoller::attackGodReset() {
    // Comes first because the checks below read the lives left: from 2 the fight goes on with 1,
    // and from 1 it goes to defeat.
    --bossHp;
    laserEyeOffEnabled = false;
    for (const auto& bullet : engine::stage().findTagged(boss3::kBulletTag)) bullet->destroy();
    if (bossHp <= 0) {
        co_await defeat();
        co_return;
    }

    showPortal(true);
    changeWait(bossHp > 1 ? Boss3State::rowShoot : Boss3State::transform, kAfterHit, kCentrePoint);
    showAttachPoint(false, false);
    co_await seconds(0.5f);
    fight::cat().allowControl = true;
}

engine::Routine Boss3Contoller::defeat() {
    changeWait(Boss3State::waiting, kFallen, kDefeatPoint);
    godObject->get<engine::BoxCollider>()->setEnabled(false);

    const bool told = StoryManager::_instance && StoryManager::canLoadStory();
    if (told) {
        // Raised before callStory, so that the flag could even be cleared during that call without
        // being raised again afterwards.
        waitForStory = true;
        StoryManager::outerStoryController = &object();
        StoryManager::_instance->callStory("Boss3End", nullptr);
        co_await engine::until([this] { return !waitForStory; });
    }

    const engine::Ref<engine::Object> smallGod = Boss3Hitter::_instance->oriGod;
    gameEndPortal->setActive(true);
    co_await seconds(1);
    smallGod->get<engine::Animator>()->play("god_toPortal");
    co_await seconds(0.7f);
    _portalSound.Play();
    if (UIManager::_instance) UIManager::_instance->whiteLightActive(UIManager::CoverAni::flash);
    co_await seconds(0.2f);
    smallGod->setActive(false);
    co_await seconds(0.5f);

    if (told)
        StoryManager::_instance->nextStory();
    else
        fight::cat().allowControl = true;
}
