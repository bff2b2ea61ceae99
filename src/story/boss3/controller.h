#pragma once

#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
class Renderer;
struct Template;
} // namespace engine

class PortalLooper;

/// The fight with the god. He waits, attacks and waits again, in a fixed order, until the cannon has hit him twice.
///
/// That order is in phases.cpp, the attacks in flights.cpp, shots.cpp and strikes.cpp, and what happens to the arena in
/// arena.cpp. Times are in seconds, and a "point" is a child of `platformInitPoint`.
class Boss3Contoller : public engine::Component {
public:
    enum class Boss3State { waiting, delayShoot, dush, rowShoot, transform, darkMode, eyeOpenMode, snakeShoot };
    friend constexpr auto enumNames(Boss3State) {
        return std::array{"waiting",   "delayShoot", "dush",        "rowShoot",
                          "transform", "darkMode",   "eyeOpenMode", "snakeShoot"};
    }

    enum class Boss3Form { normal, dark, eye, openArea, eyewaiting, eyeopen };
    friend constexpr auto enumNames(Boss3Form) {
        return std::array{"normal", "dark", "eye", "openArea", "eyewaiting", "eyeopen"};
    }

    static void describe(engine::Type<Boss3Contoller>& type);
    /// The slope and the intercept of the line through two points.
    static engine::Vec2 formual(engine::Vec2 p1, engine::Vec2 p2);

    /// A fight that begins again has the cat begin at the cannon.
    static void BossAwake();
    /// Sets the stage for the intro, or for the fight if the intro has been seen.
    void BossInit();
    void startFight(bool on);
    /// The cannon's shot is over, and costs him a hit point.
    void attackGod();
    /// He stops whatever he is doing, and waits above the cannon.
    void stopGod();

    /// He glides to the point, unless that is negative, and does `next` when the time is up.
    void changeWait(Boss3State next, float waitTime, int resetPoint);
    void changeTransform(Boss3State next);
    void changeForm(Boss3Form next) { form = next; }
    void changeState(Boss3State next);
    void changeEyeOpen();
    void changeSnakeShoot();
    void prepearCharger() { run(prepareCannon()); }

    /// The portal closes the arena off from the city, and joins its two ends.
    void showPortal(bool show);
    /// The lanterns that lead to the swords. Put out, they can still be seen unless `disable` is set.
    void showAttachPoint(bool show, bool disable);
    void storyStart() { showPortal(true); }

    int getSign() const { return onLeft ? -1 : 1; }
    bool fighting() const { return started && bossHp > 0; }

    void validate() const override;
    void update() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

    int bossHp = 2;
    Boss3State state = Boss3State::waiting;
    Boss3State nextState = Boss3State::waiting;
    Boss3Form form = Boss3Form::normal;
    /// Counts down while he waits, and up in an attack.
    float stateTimer = 0;
    /// The dash's warning is over.
    bool dushing = false;

private:
    static constexpr int kNoPoint = -1, kCentrePoint = 0, kLeftPoint = 1, kRightPoint = 2, kDefeatPoint = 5;
    // Waits that nothing ends but a new state: the god idles while the cannon is used or the fight hasn't begun, and
    // stays where he fell.
    static constexpr float kForEver = 9999, kNotYet = 9990, kFallen = 999;

    // phases.cpp
    void updateWait();
    void endRowShoot();
    void endDelayShoot();
    void endDush();
    engine::Routine endLaserRound(int restingPoint);
    engine::Routine attackGodReset();
    engine::Routine defeat();
    void startStory() { waitForStory = false; }

    // flights.cpp
    void changeDelayShoot(float x, float y);
    void updateDelayShoot();
    void updateDelayShootEye();
    void changeDush();
    void updateDush();
    void placeDushWarning() const;

    // shots.cpp
    engine::Ref<engine::Object> shoot(const engine::Template& bullet) const;
    void shootChaser() const;
    void changeRowShoot();
    void updateRowShoot();
    void updateSnakeShoot();

    // strikes.cpp
    void strikeAt(engine::Vec2 foot) const;
    engine::Routine transformEffect();
    engine::Routine laserAttackRound();
    engine::Routine openEyes(bool open);
    void updateEye();
    void updateDark();
    void focusAttack();
    void resetFocusAttack();

    // arena.cpp
    void updatePortal();
    void showDissolve() const;
    engine::Routine prepareCannon();

    bool started = false;
    bool onLeft = false;
    /// The defeat waits for its story to reach "startStory".
    bool waitForStory = false;
    /// Times the eye lasers.
    float stateTimer2 = 0;

    // The arena.
    const engine::Clip* nonStartMusic = nullptr;
    engine::Ref<engine::Object> platformInitPoint;
    /// A lower and an upper row of markers, from left to right. Each pair is the two ends of a stretch of floor.
    engine::Ref<engine::Object> floor;
    /// Above this height the cat is on the upper row.
    float floorLine = 0;
    engine::Ref<engine::Object> attachPoints;
    engine::Ref<engine::Object> gameEndPortal;
    SingleSoundData _portalSound;

    // The portal, and the ground that vanishes while it shows.
    engine::Ref<engine::Object> portal;
    engine::Ref<engine::Renderer> tilemapCom;
    engine::Ref<PortalLooper> portalLooper;
    engine::Ref<engine::ParticleSystem> portalPS;
    /// 0 is whole and 1 is gone; the sign is the way it is going.
    float portalDissolve = 0;
    float portalDissolveSign = -1;

    // His glide: a share of the way in each step, and then so many units per second.
    engine::Ref<engine::Object> godObject;
    float godLerpSpeed = 0.05f;
    float godFlatSpeed = 0.5f;
    engine::Vec2 targetPos{0};
    bool baseMove = true;

    // The delayed shot: an arc of `curveLength`, with no bullet within `clamp` of either end.
    const engine::Template* delayShootBullet = nullptr;
    float delayShootMoveTime = 2;
    int delayShootAmount = 5;
    float clamp = 0;
    float curveLength = 0;
    float delayShootEyeTimeStep = 1;
    float delayShootTimeStep = 0;
    int delayShootPivot = 0;
    engine::Vec2 initPos{0};
    engine::Vec2 crossDirection{0};

    // The dash.
    engine::Ref<engine::ParticleSystem> dushWaitEffect;
    float dushWaitTime = 0;
    float dushTime = 0;
    /// From the right; `dushSide` turns it round.
    engine::Vec2 dushDirection{-1, 0};
    float dushBaseSpeed = 0;
    float dushMaxSpeed = 0;
    float dushAcceleration = 0;
    SingleSoundData _dushPrepareSound;
    SingleSoundData _dushAttackSound;
    float dushSpeed = 0;
    int dushRound = 0;
    int dushSide = 1;

    // The row shot: waves that sweep to and fro. Angles are in degrees.
    const engine::Template* rowShootBullet = nullptr;
    float rowShootTimeStep = 1;
    int rowShootAngleStep = 0;
    int rowShootAmount = 0;
    int rowShootWave = 0;
    float rowShootBaseAngle = 45;
    SingleSoundData _rowShootSound;
    int rowShootSide = 0;
    int rowShootWavePivot = 0;
    int rowShootPivot = 0;
    int rowShootRound = 0;
    float rowShootCurrentAngle = 0;

    // The snake shot.
    const engine::Template* snakeBullet = nullptr;
    float snakeTime = 1;
    SingleSoundData _snakeSound;

    // The eyes and their strikes. The first eye is the middle one, and the last two the outermost.
    std::array<engine::Ref<engine::Animator>, 5> eyesAni;
    const engine::Template* Laser = nullptr;
    float laserEyeAttackTime = 1;
    /// How far ahead of the cat a strike lands, at least and at most.
    engine::Vec2 laserEyeOffsetRange{0};
    SingleSoundData _openEyeSound;
    bool laserEyeOffEnabled = false;

    // The focus attack: every `focusTime`, `focusAttackTime` strikes where the cat is.
    engine::Ref<engine::Object> focusPoint;
    const engine::Template* focusAttackPrefab = nullptr;
    float focusTime = 0;
    float focusInitTime = 0;
    int focusAttackTime = 0;
    float focusAttackTimeGap = 0;
    float focusTimer = 0;
    int focusAttackCounter = 0;
    bool focusAttacking = false;
};
