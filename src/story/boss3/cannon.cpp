/*
 * Carries a shot from loading to landing. Two calls of chagreIt make the block selectable;
 * selectObject takes the cat in and starts the tremble, which ends in PlayShootAnimation. That
 * only plays a state, and the state must call startShoot for the ball to fly. From there update()
 * drives fly() through its steps, with the slow motion running beside it, until finishShot reports
 * to the story or to the controller. The timers double as switches: a phase runs while its timer
 * is above zero.
 */
#include "story/boss3/cannon.h"

#include "core/audio/music_player.h"
#include "core/audio/sound_manager.h"
#include "core/root_game_manager.h"
#include "engine/animation/animator.h"
#include "engine/base/dice.h"
#include "services/crashlytics_reporter.h"
#include "story/boss3/common.h"
#include "story/boss3/controller.h"
#include "story/boss3/hitter.h"
#include "story/boss3/intro.h"
#include "story/boss3/sword.h"
#include "story/fight.h"
#include "story/story_manager.h"
#include "world/blocks/possession_effects.h"

using engine::Vec2;
using fight::cat;

namespace {

// One for each sword in attachBtns.
constexpr int kFullCharge = 2;
/// The point that the chains are drawn to.
constexpr Vec2 kAnchor{19.5f, 0.5f};
constexpr Vec2 kBallParked{999, 0};
constexpr const char* kShootState = "boss3_cannon_shoot";

constexpr float kChargeUpTime = 1.5f; // seconds
constexpr float kJitter = 0.03f;      // units
constexpr float kBangDelay = 0.1f;    // seconds
constexpr float kHushTime = 2;        // seconds

constexpr float kSlowMotionTime = 1.5f; // real seconds, in the last of which time comes back up to speed
constexpr float kSlowMotionScale = 0.1f;
/// Time never quite stops, so that every frame keeps its physics step.
constexpr float kSlowestScale = 0.01f;

// A charge of 1 gives "boss3_cannon_level1", so the animator needs a state for every level that is
// reached.
std::string levelState(int charge) {
    return "boss3_cannon_level" + std::to_string(charge);
}

// The physics step shrinks with the clock: at a scale of 0.1 it is a tenth as long, so there are
// as many steps in a real second as before and slow motion stays smooth.
void setTimeScale(float scale) {
    engine::clock().setTimeScale(scale);
    engine::clock().setStep(RootGameManager::FixedDeltaTime * scale);
}

void follow(const engine::Ref<engine::Object>& target) {
    if (CameraManager::_instance) CameraManager::_instance->changeFollowTarget(target);
}

} // namespace

void Boss3Cannon::describe(engine::Type<Boss3Cannon>& type) {
    using C = Boss3Cannon;
    type.base<Block>().field("charge", &C::charge).field("attachBtns", &C::attachBtns);
    type.field("ball", &C::ball).field("hitEffect", &C::hitEffect).field("godTrans", &C::godTrans);
    type.field("groundHeight", &C::groundHeight).field("maxHeight", &C::maxHeight).field("shootSpeed", &C::shootSpeed);
    type.field("_chainBtnSpawnSound", &C::_chainBtnSpawnSound).field("_chainBreakSound", &C::_chainBreakSound);
    type.field("_enterSound", &C::_enterSound).field("_chargeSound", &C::_chargeSound);
    type.field("_shootSound", &C::_shootSound).field("_chargingLoop", &C::_chargingLoop);
    // Registered so that the shooting animation can call it by name.
    type.method("startShoot", &C::startShoot);
}

// Without the call the animation would play and no ball would leave, with the cat still hidden
// inside. Without a positive speed the ball would never rise to the god.
void Boss3Cannon::validate() const {
    if (!get<engine::Animator>()->stateCalls(kShootState, "startShoot"))
        throw std::invalid_argument(fmt::format("the cannon's state '{}' must call startShoot", kShootState));
    if (shootSpeed <= 0) throw std::invalid_argument("the cannon needs a shootSpeed");
}

void Boss3Cannon::awake() {
    Block::awake();
    _instance = this;
    animator = get<engine::Animator>();
    // The resting place, taken before any tremble; chargeUp and resetPos both start from it.
    initialPos = position();
}

void Boss3Cannon::update() {
    // The slow motion runs on real time, and would set the clock going behind the menu.
    if (cat().gamePaused) return;
    // These are separate tests because the phases overlap: the slow motion runs while the ball is
    // still in flight.
    if (shakeTime > 0) chargeUp();
    if (ScaleTimer > 0) updateSlowMotion();
    if (shooting) fly();
}

// Charging

void Boss3Cannon::chagreIt() {
    animator->play(levelState(++charge));
}

void Boss3Cannon::reset() {
    showAttachBtn(true);
    resetCannon();
    for (const auto& sword : attachBtns) sword->reset(kAnchor.x, kAnchor.y);
}

// Leaves waitForStory alone, so a shot promised to the story is still the story's after a reset.
void Boss3Cannon::resetCannon() {
    charge = 0;
    activing = false;
}

void Boss3Cannon::resetPrepare() {
    for (const auto& sword : attachBtns) sword->object().setPosition(boss3::kParked);
}

void Boss3Cannon::showAttachBtn(bool show) {
    if (show) _chainBtnSpawnSound.Play();
    for (const auto& sword : attachBtns) sword->showObj(show);
}

// Loading

bool Boss3Cannon::conditionCheck() const {
    // While activing is set a second load is refused. Afterwards the charge is 0, so both swords
    // are needed again.
    return !activing && charge >= kFullCharge && Block::conditionCheck();
}

void Boss3Cannon::selectObject(bool on, const engine::Ref<Block>&) {
    if (!on || activing) return;
    Boss3Story::_instance->bossContoller->stopGod();
    activing = true;
    takeCatIn();
    target = selectedObject = nullptr;

    // Setting this is what starts the tremble in update().
    shakeTime = kChargeUpTime;
    object().child(0)->get<engine::Animator>()->play("boss3_cannon_charing");
    if (SoundManager* const sounds = SoundManager::_instance) {
        sounds->objectSound("attachIn");
        if (sounds->CanPlaySound()) _chargingLoop->play();
    }
    _enterSound.Play();
    _chargeSound.Play();

    CrashlyticsReporter::SetPlayerStateKey(CrashlyticsReporter::PlayerState::Attached);
    // The charge-up time stands still for such a shot, so the tremble lasts until something else
    // calls PlayShootAnimation.
    if (waitForStory) StoryManager::_instance->callStory("Boss3Shoot", nullptr);
}

// The order matters: the shadow and the link are placed from where the cat stood, so she is moved
// into the cannon last.
void Boss3Cannon::takeCatIn() const {
    cat().allowControl = false;
    cat().invincible = true;
    cat().Hide(true);
    if (const auto& shadow = playerShadow::_instance) {
        shadow->object().setPosition(cat().position());
        shadow->Active(cat().SpriteRenderer()->sprite, cat().SpriteRenderer()->flipX);
    }
    if (LinkEffect::_instance) LinkEffect::_instance->linkUp(engine::RadiusMode::Loop, cat().position(), position());
    cat().object().setPosition({xy(), 0});
}

void Boss3Cannon::chargeUp() {
    if (!waitForStory) shakeTime -= engine::deltaTime();
    // PlayShootAnimation sets shakeTime to zero through resetPos, so this fires once.
    if (shakeTime <= 0) return PlayShootAnimation();
    // Each offset is from the resting place and not from the last one, so the cannon stays within
    // 0.03 units of it and does not wander.
    object().setXy(Vec2(initialPos) + engine::random().insideUnitCircle() * kJitter);
}

void Boss3Cannon::resetPos() {
    shakeTime = 0;
    object().setPosition(initialPos);
}

// Firing

void Boss3Cannon::PlayShootAnimation() {
    resetPos();
    animator->play(kShootState);
    // The bang and the end of the charging loop come together, 0.1 seconds into the animation.
    const auto bang = [this] {
        _shootSound.Play();
        _chargingLoop->stop();
    };
    RootGameManager::InvokeAfter(*this, bang, kBangDelay);
}

// The cat already stands at the cannon, so her position is the muzzle. The sprite is turned
// upright again because the last flight left it upside down.
void Boss3Cannon::startShoot() {
    ball->get<engine::SpriteRenderer>()->flipY = false;
    ball->setXy(cat().xy());
    ball->child(0)->get<engine::ParticleSystem>()->play();
    follow(ball);
    shootingStep = Step::ToGod;
    shooting = true;
    fight::shakeCamera(fight::kLightShake);
    // Empties the cannon as soon as the ball is away.
    resetCannon();
}

// Relies on the order of Step: up to ToTop the ball rises, and after it falls. With a shootSpeed
// of 20 and a frame of 0.02 seconds it climbs 0.4 units or drops 0.2. Each branch tests for a
// height that has been passed, not met, as a frame can jump over it.
void Boss3Cannon::fly() {
    const bool rising = shootingStep <= Step::ToTop;
    ball->move({0, (rising ? shootSpeed : -shootSpeed / 2) * engine::deltaTime()});
    const float height = ball->xy().y;

    if (shootingStep == Step::ToGod && height > godTrans->xy().y) {
        shootingStep = Step::ToTop;
        hitGod();
    } else if (shootingStep == Step::ToTop && height > maxHeight) {
        shootingStep = Step::BackToGod;
        ball->get<engine::SpriteRenderer>()->flipY = true;
    } else if (shootingStep == Step::BackToGod && height < godTrans->xy().y) {
        shootingStep = Step::ToGround;
        // hitGod turned the camera to the god; here it goes back to the ball.
        follow(ball);
    } else if (shootingStep == Step::ToGround && height < groundHeight) {
        shootingStep = Step::Landed;
        endShoot();
        endTimer = kHushTime;
    } else if (shootingStep == Step::Landed) {
        endTimer -= engine::deltaTime();
        if (endTimer < 0) finishShot();
    }
}

// The ball is snapped onto the god, which makes up for any overshoot. It also takes his x, so the
// cat later lands below him and not above the cannon.
void Boss3Cannon::hitGod() {
    ball->setXy(godTrans->xy());
    ScaleTimer = kSlowMotionTime;
    setTimeScale(kSlowMotionScale);
    fight::shakeCamera(fight::kHeavyShake);
    follow(godTrans);

    hitEffect->activeHit();
    if (Boss3Story::onLastLife() && MusicPlayer::_instance) MusicPlayer::_instance->smoothTargetVolume = 0;
    attachBtns[0]->explose(true);
    attachBtns[1]->explose(false);
    _chainBreakSound.Play();
}

// From 1.5 down to 1 the scale is 0.1. Then it is 1 minus the timer: 0.01 just below 1, 0.5 at
// 0.5, and 1 at the end. The last frame may take the timer below zero, and the clamp then makes
// the scale exactly 1.
void Boss3Cannon::updateSlowMotion() {
    ScaleTimer -= engine::clock().realDelta();
    // Set in every frame, since closing the menu puts the clock back to full speed.
    setTimeScale(ScaleTimer >= 1 ? kSlowMotionScale : std::clamp(1 - ScaleTimer, kSlowestScale, 1.f));
}

// Reads the ball's x before the ball is parked; the other way round the cat would land far outside
// the arena. Her allowControl is not given back here.
void Boss3Cannon::endShoot() {
    cat().object().setPosition({ball->xy().x, groundHeight, 0});
    cat().Hide(false);
    cat().setTargetVelocity({0, 0}, true);
    cat().invincible = false;
    CrashlyticsReporter::SetPlayerStateKey(CrashlyticsReporter::PlayerState::Normal);
    follow(&cat().object());

    ball->setXy(kBallParked);
    ball->child(0)->get<engine::ParticleSystem>()->stop();
}

void Boss3Cannon::finishShot() {
    shootingStep = Step::Over;
    shooting = false;
    // Reads the flag and clears it in one go, so the story has one shot and the next one counts
    // against the god.
    if (std::exchange(waitForStory, false))
        Boss3Story::_instance->shootEnd();
    else
        Boss3Story::_instance->bossContoller->attackGod();
}

// The display

void Boss3CannonCharger::describe(engine::Type<Boss3CannonCharger>& type) {
    type.field("cannon", &Boss3CannonCharger::cannon);
    type.method("reset", &Boss3CannonCharger::reset).method("charge", &Boss3CannonCharger::charge);
}

// The object is turned on first, since it may be hidden when the display is reset. Level 0 needs a
// state too.
void Boss3CannonCharger::reset() {
    level = 0;
    cannon->object().setActive(true);
    cannon->play(levelState(level));
}

// This count is the display's own and isn't read from Boss3Cannon, so the two agree only if both
// are told of each charge.
void Boss3CannonCharger::charge() {
    cannon->play(levelState(++level));
}
