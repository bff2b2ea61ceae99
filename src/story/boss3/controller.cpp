/*
 * Drives the god frame by frame. update() moves the portal, runs the step of the current state,
 * and then adds the strikes that belong to the current form, so state and form work side by side.
 * His position is handled apart from that: other methods set targetPos, and fixedUpdate glides him
 * there while baseMove is set. validate() checks the scene's wiring up front, so that the attacks
 * can use their templates and points without testing them.
 */
#include "story/boss3/controller.h"

#include "engine/animation/animator.h"
#include "engine/graphics/particles.h"
#include "engine/math/easing.h"
#include "engine/physics/collider.h"
#include "engine/scene/gizmos.h"
#include "world/effects/portal.h"

using engine::Vec2;

namespace {

/// In front of the ground, and of all that he throws.
constexpr float kGodDepth = -8;
constexpr std::size_t kFewestMarkers = 4;

} // namespace

void Boss3Contoller::describe(engine::Type<Boss3Contoller>& type) {
    using B = Boss3Contoller;
    type.field("bossHp", &B::bossHp).field("nonStartMusic", &B::nonStartMusic);
    type.field("platformInitPoint", &B::platformInitPoint).field("attachPoints", &B::attachPoints);
    type.field("floor", &B::floor).field("floorLine", &B::floorLine);
    type.field("gameEndPortal", &B::gameEndPortal).field("_portalSound", &B::_portalSound);
    type.field("portal", &B::portal).field("tilemapCom", &B::tilemapCom);
    type.field("portalLooper", &B::portalLooper).field("portalPS", &B::portalPS);
    type.field("godObject", &B::godObject);
    type.field("godLerpSpeed", &B::godLerpSpeed).field("godFlatSpeed", &B::godFlatSpeed);

    type.field("delayShootBullet", &B::delayShootBullet).field("delayShootMoveTime", &B::delayShootMoveTime);
    type.field("delayShootAmount", &B::delayShootAmount).field("clamp", &B::clamp);
    type.field("curveLength", &B::curveLength).field("delayShootEyeTimeStep", &B::delayShootEyeTimeStep);

    type.field("dushWaitEffect", &B::dushWaitEffect).field("dushWaitTime", &B::dushWaitTime);
    type.field("dushTime", &B::dushTime).field("dushDirection", &B::dushDirection).field("dushing", &B::dushing);
    type.field("dushBaseSpeed", &B::dushBaseSpeed).field("dushMaxSpeed", &B::dushMaxSpeed);
    type.field("dushAcceleration", &B::dushAcceleration);
    type.field("_dushPrepareSound", &B::_dushPrepareSound).field("_dushAttackSound", &B::_dushAttackSound);

    type.field("rowShootBullet", &B::rowShootBullet).field("rowShootTimeStep", &B::rowShootTimeStep);
    type.field("rowShootAngleStep", &B::rowShootAngleStep).field("rowShootBaseAngle", &B::rowShootBaseAngle);
    type.field("rowShootAmount", &B::rowShootAmount).field("rowShootWave", &B::rowShootWave);
    type.field("_rowShootSound", &B::_rowShootSound);

    type.field("snakeBullet", &B::snakeBullet).field("snakeTime", &B::snakeTime).field("_snakeSound", &B::_snakeSound);

    type.field("eyesAni", &B::eyesAni).field("_openEyeSound", &B::_openEyeSound).field("Laser", &B::Laser);
    type.field("laserEyeAttackTime", &B::laserEyeAttackTime).field("laserEyeOffsetRange", &B::laserEyeOffsetRange);

    type.field("focusPoint", &B::focusPoint).field("focusAttackPrefab", &B::focusAttackPrefab);
    type.field("focusTime", &B::focusTime).field("focusInitTime", &B::focusInitTime);
    type.field("focusAttackTime", &B::focusAttackTime).field("focusAttackTimeGap", &B::focusAttackTimeGap);

    // These can be called by name from outside the class, even startStory, which is private.
    // Renaming a string breaks whatever calls it.
    type.method("startStory", &B::startStory).method("storyStart", &B::storyStart).method("stopGod", &B::stopGod);
    type.method("changeForm", &B::changeForm).method("changeState", &B::changeState);
    type.method("changeEyeOpen", &B::changeEyeOpen).method("changeSnakeShoot", &B::changeSnakeShoot);
    type.method("prepearCharger", &B::prepearCharger);
}

void Boss3Contoller::validate() const {
    if (!godObject->get<engine::BoxCollider>() || !godObject->get<engine::Animator>())
        throw std::invalid_argument("the god needs a box collider and an animator");
    if (!delayShootBullet || !rowShootBullet || !snakeBullet || !Laser || !focusAttackPrefab)
        throw std::invalid_argument("every attack needs its template");
    if (delayShootAmount < 2) throw std::invalid_argument("a delayed shot has at least two bullets");
    // kDefeatPoint is 5, the highest index in use, so finding that child proves that points 0 to 4
    // exist as well.
    if (!platformInitPoint->child(kDefeatPoint)) throw std::invalid_argument("the god needs six points to rest at");
    for (const auto& row : {floor->child(0), floor->child(1)})
        if (!row || row->childCount() < kFewestMarkers)
            throw std::invalid_argument("the floor needs two rows of at least four markers");
}

// For (1, 2) and (3, 6) the slope is 4 / 2 = 2 and the intercept 2 - 1 * 2 = 0. When both x are
// equal the divisor becomes 1 to avoid dividing by zero; the line then still goes through p1, but
// not through p2.
Vec2 Boss3Contoller::formual(Vec2 p1, Vec2 p2) {
    const float slope = (p2.y - p1.y) / (p2.x == p1.x ? 1 : p2.x - p1.x);
    return {slope, p1.y - p1.x * slope};
}

void Boss3Contoller::update() {
    if (!started) return;
    // Comes before the switch and outside it, so the portal goes on changing in every state.
    updatePortal();

    switch (state) {
    case Boss3State::waiting: updateWait(); break;
    // The open-eyed form has its own version of this attack, with updateEye running beside it
    // below.
    case Boss3State::delayShoot: form == Boss3Form::eyeopen ? updateDelayShootEye() : updateDelayShoot(); break;
    case Boss3State::dush: updateDush(); break;
    case Boss3State::rowShoot: updateRowShoot(); break;
    case Boss3State::snakeShoot: updateSnakeShoot(); break;
    // These have no step for each frame, so nothing in this switch ends them; another call has to
    // change the state.
    case Boss3State::transform:
    case Boss3State::darkMode:
    case Boss3State::eyeOpenMode: break;
    }

    focusAttack();
    // Read after the switch, so a form that was changed by the state's step counts in the same
    // frame. The normal and eyewaiting forms add no strikes.
    if (form == Boss3Form::dark)
        updateDark();
    else if (form == Boss3Form::eye || form == Boss3Form::openArea || form == Boss3Form::eyeopen)
        updateEye();
}

// First a share of the way, then a fixed stretch. With 10 units to go, a share of 0.05 leaves 9.5,
// and 0.5 units per second over a step of 0.02 leaves 9.49. The share alone would only ever come
// closer; the fixed stretch makes him arrive. With baseMove off, his position is left to other
// code.
void Boss3Contoller::fixedUpdate() {
    if (!baseMove) return;
    const Vec2 eased = glm::mix(godObject->xy(), targetPos, engine::clamp01(godLerpSpeed));
    godObject->setPosition({engine::moveTowards(eased, targetPos, godFlatSpeed * engine::deltaTime()), kGodDepth});
}

// Red marks the points he rests at, yellow the ends of the floor's stretches.
void Boss3Contoller::drawGizmos(engine::Gizmos& gizmos) const {
    for (const auto& point : platformInitPoint->children()) gizmos.dot(point->xy(), engine::Gizmos::kRed);
    for (const auto& row : floor->children())
        for (const auto& marker : row->children()) gizmos.dot(marker->xy(), engine::Gizmos::kYellow);
}
