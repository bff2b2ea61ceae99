/*
 * Runs a sword's chain from the cat's touch to its bursting. The links are gathered in awake, and
 * reset must follow before a touch counts, since activing starts out true. A touch sets
 * chainActive; update then carries chainPivot to the anchor, and the links follow it one after
 * another until none of them moves. When the pivot has arrived, the chain is jolted, begins to sag
 * and charges the cannon. After explose the links no longer seek targets, and fall freely for a
 * while.
 */
#include "story/boss3/sword.h"

#include "engine/animation/animator.h"
#include "engine/base/dice.h"
#include "engine/base/run_state.h"
#include "engine/math/easing.h"
#include "engine/physics/physics.h"
#include "engine/scene/gizmos.h"
#include "story/boss3/cannon.h"
#include "story/boss3/intro.h"
#include "story/fight.h"
#include "world/blocks/possession_effects.h"
#include "world/objects/mover.h"
#include "world/tags.h"

#include <numbers>

using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kSwordDepth = 5;
constexpr Vec3 kLinkStowed{0, 0, 1};
// In an unscaled sword at kSwordDepth this brings the links to depth 0, where updatePos also puts
// them when they snap.
constexpr Vec3 kLinkDrawn{0, 0, -5};

constexpr float kSag = 0.25f;          // units
constexpr float kJolt = -30;           // sags per second, as the chain goes taut
constexpr float kSnapSpeed = 0.1f;     // units per second
constexpr float kSnapDistance = 0.01f; // units

constexpr float kBurstTime = 5; // seconds
constexpr float kBurstGravity = 0.8f;
// Units per second.
constexpr int kBurstPush = 8;
constexpr Vec2 kScatterX{-4, 4};
constexpr Vec2 kScatterY{-2, 6};

const engine::RunState kRunState{AttachBtn::Chain::acceleration, AttachBtn::Chain::length};

/// The point, pulled in to at most `reach` from the centre.
Vec2 heldWithin(Vec2 point, Vec2 centre, float reach) {
    // Steps from the centre, not from the point: with a reach of 3, a point 10 away is brought to
    // 3, and one 2 away stays.
    return engine::moveTowards(centre, point, reach);
}

} // namespace

void AttachBtn::Chain::setup(float newAcceleration, float newLength) {
    acceleration = newAcceleration;
    length = newLength;
}

bool AttachBtn::Chain::updatePos(Vec2 target) {
    targetPos = target;
    return updatePos();
}

bool AttachBtn::Chain::updatePos() {
    const Vec3 before = transform->position();
    const Vec2 heading = engine::normalized(targetPos - Vec2(before));
    // The speed towards the target; below 0 the link is moving away from it.
    const float closing = glm::dot(heading, velocity);
    const float pull = acceleration * engine::deltaTime();

    // Brakes harder the faster it leaves: at a closing speed of -2, by 9 times the pull. Stepping
    // towards zero means that braking alone cannot turn the link round.
    if (closing < 0) velocity = engine::moveTowards(velocity, Vec2(0), (closing - 1) * (closing - 1) * pull);
    // The pull grows with the closing speed, 4 times as strong at 4, and never drops below one
    // pull, so a link at rest still sets off.
    velocity += heading * pull * std::max(closing, 1.f);
    transform->move(velocity * engine::deltaTime());

    // Both tests are needed: a link that rushes through its target is close but not slow, and must
    // be left to swing back.
    if (glm::length(velocity) < kSnapSpeed && glm::distance(transform->xy(), targetPos) <= kSnapDistance) {
        transform->setPosition({targetPos, 0});
        velocity = Vec2(0);
    }
    return transform->position() != before;
}

void AttachBtn::Chain::physicsUpdate() {
    velocity.y += engine::physics().gravity().y * kBurstGravity * engine::deltaTime();
    transform->move(velocity * engine::deltaTime());
}

void AttachBtn::Chain::updateRotation(Vec2 from, Vec2 to) const {
    transform->setAngle(Mover::angleFormDir(to.x - from.x, to.y - from.y) + 90);
}

void AttachBtn::describe(engine::Type<AttachBtn>& type) {
    type.field("sprites", &AttachBtn::sprites)
        .field("landingEffect", &AttachBtn::landingEffect)
        .field("chainAcceleration", &AttachBtn::chainAcceleration)
        .field("chainPivotMoveSpeed", &AttachBtn::chainPivotMoveSpeed)
        .field("activing", &AttachBtn::activing)
        .field("_activateSound", &AttachBtn::_activateSound);
}

void AttachBtn::validate() const {
    // sagOf divides by the number of links less one, which would be zero for a single link.
    if (object().childCount() < 2) throw std::invalid_argument("a sword's chain needs at least two links");
    // Without speed the pivot would never reach the anchor, and the cannon would not be charged.
    if (chainPivotMoveSpeed <= 0) throw std::invalid_argument("a sword needs a chainPivotMoveSpeed");
}

void AttachBtn::awake() {
    targetPos = xy();
    // The order of the children is the order of the chain: the first link leads to the anchor, and
    // the last stays nearest the sword.
    for (const auto& link : object().children()) chains.push_back({link, link->xy()});
}

void AttachBtn::reset(float x, float y) {
    godPos = {x, y};
    chainPivot = targetPos;
    activing = goDown = false;
    exploseTime = 0;

    object().setPosition({targetPos, kSwordDepth});
    get<engine::SpriteRenderer>()->sprite = sprites[1];
    get<engine::Animator>()->play("boss3_sword_idle");
    landingEffect->restart("boss3_swordLanding_top");
    fight::shakeCamera(fight::kLightShake);

    if (crossDirection == Vec2(0)) {
        const Vec2 outwards = engine::normalized(targetPos - godPos);
        // At right angles to the chain, with the sign picked so that it never points up. A sword
        // straight to the right of the anchor gives (0, -0.25), and so does one straight to the
        // left.
        crossDirection = Vec2(outwards.y, -outwards.x) * (targetPos.x >= godPos.x ? kSag : -kSag);
    }
    for (Chain& link : chains) {
        link.transform->setLocalPosition(kLinkStowed);
        link.velocity = Vec2(0);
    }
    // The straight chain just spans the distance: 6 units with 12 links make 0.5 for each.
    Chain::setup(chainAcceleration, glm::distance(targetPos, godPos) / static_cast<float>(chains.size()));
}

void AttachBtn::showObj(bool show) {
    for (const auto& sprite : object().getAll<engine::SpriteRenderer>()) sprite->setEnabled(show);
}

void AttachBtn::onTriggerEnter(engine::Collider& other) {
    // Only the first touch after a reset counts.
    if (activing || !isCat(other)) return;
    activing = chainActive = true;
    for (const Chain& link : chains) link.transform->setLocalPosition(kLinkDrawn);

    get<engine::SpriteRenderer>()->sprite = sprites[0];
    get<engine::Animator>()->play("boss3_sword_activing");
    if (LinkEffect::_instance) LinkEffect::_instance->linkUp(engine::RadiusMode::Loop, other.position(), position());
    _activateSound.Play();
    fight::shakeCamera(fight::kLightShake);
}

void AttachBtn::update() {
    const float elapsed = engine::deltaTime();
    // No step is taken while time stands still: the links would report no movement, and the chain
    // would be taken for settled halfway.
    if (chainActive && elapsed > 0) {
        if (chainPivot != godPos)
            chainPivot = engine::moveTowards(chainPivot, godPos, chainPivotMoveSpeed * elapsed);
        else if (!goDown)
            arrive();
        // Comes after arrive, so that the jolt already moves the links in the same frame.
        chainActive = pullLinks();
        turnLinks();
    } else if (exploseTime > 0) {
        exploseTime -= elapsed;
        for (Chain& link : chains) link.physicsUpdate();
    }
}

float AttachBtn::sagOf(std::size_t link) const {
    // Half a sine wave: five links take 0, 0.71, 1, 0.71 and 0 of the sag.
    return std::sin(std::numbers::pi_v<float> * static_cast<float>(link) / static_cast<float>(chains.size() - 1));
}

void AttachBtn::arrive() {
    goDown = true;
    for (std::size_t i = 0; i < chains.size(); ++i) chains[i].velocity += crossDirection * kJolt * sagOf(i);
    fight::shakeCamera(fight::kHeavyShake);
    Boss3Story::_instance->bossCannon->chagreIt();
}

bool AttachBtn::pullLinks() {
    bool moved = false;
    Vec2 target = chainPivot;
    for (std::size_t i = 0; i < chains.size(); ++i) {
        // The |= calls updatePos whatever moved already holds, so no link is skipped.
        moved |= chains[i].updatePos(goDown ? target + crossDirection * sagOf(i) : target);
        // The next link is drawn half to its neighbour, and half to its own place on the straight line.
        const Vec2 behindThis = heldWithin(targetPos, chains[i].transform->xy(), Chain::length);
        const Vec2 onLine = heldWithin(targetPos, godPos, Chain::length * static_cast<float>(i + 1));
        // With the anchor at 0, the sword at 6, a length of 1 and the first link at 5, the two
        // points are 6 and 1, and the second link aims for 3.5.
        target = (behindThis + onLine) / 2.f;
    }
    return moved;
}

void AttachBtn::turnLinks() const {
    Vec2 previous = godPos;
    for (const Chain& link : chains) {
        // Each link lies along the line from the one before it. The last points at the sword
        // itself, so that no gap shows there.
        link.updateRotation(previous, &link == &chains.back() ? targetPos : link.transform->xy());
        previous = link.transform->xy();
    }
}

void AttachBtn::explose(bool left) {
    chainActive = false;
    exploseTime = kBurstTime;
    const int count = static_cast<int>(chains.size());
    for (int fromSword = count; Chain & link : chains) {
        // The push is strongest at the anchor's end: four links get 8, 6, 4 and 2. Multiplying
        // before the whole-number division matters, as 3 / 4 alone would be 0.
        const int push = fromSword-- * (left ? -kBurstPush : kBurstPush) / count;
        link.velocity.x = engine::random().range(kScatterX) + static_cast<float>(push);
        link.velocity.y = engine::random().range(kScatterY);
    }
}

void AttachBtn::drawGizmos(engine::Gizmos& gizmos) const {
    constexpr float kRadius = 0.05f; // units
    for (std::size_t i = 0; i < chains.size(); ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(chains.size() - 1);
        // Shades from red at the anchor's end to yellow at the sword's.
        gizmos.circle(chains[i].targetPos, kRadius, glm::mix(engine::Gizmos::kRed, engine::Gizmos::kYellow, along));
    }
}
