/*
 * Keeps a Box2D world beside the components. Colliders enter it through place as they change;
 * bodies and rails are set from their components just before the world steps, and velocities and
 * places are written back right after. A collider's fixtures sit on the copy of the body that
 * carries it, or on a static body of their own. Box2D destroys a body's fixtures and joints along
 * with it, so whatever points to them has to be released before the body goes.
 */
#include "engine/physics/solver.h"

#include "engine/physics/tolerances.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 8;
/// Box2D wraps a skin around every polygon. Ours reaches this far past the true outline, so that two of them meet at
/// the touching distance.
constexpr float kSkin = kTouchDistance / 2;
constexpr float kSmallestHalf = 0.005f;
/// A shape that differs from its fixture by less than this has only been rounded.
constexpr float kRounding = 5e-4f;

b2Vec2 toBox2d(Vec2 v) {
    return {v.x, v.y};
}

Vec2 fromBox2d(b2Vec2 v) {
    return {v.x, v.y};
}

bool alike(const Shape& a, const Shape& b) {
    const Vec2 most =
        glm::max(glm::max(glm::abs(a.centre - b.centre), glm::abs(a.half - b.half)), glm::abs(a.axis - b.axis));
    return most.x < kRounding && most.y < kRounding;
}

// Only place and turn are taken out; the size stays as it is in the world. While a collider moves
// together with its anchor, the result stays the same apart from rounding, and its fixture can be
// kept.
Shape relativeTo(const Object& anchor, Shape shape) {
    shape.centre = rotated(shape.centre - anchor.xy(), -anchor.angle());
    if (!shape.round) shape.axis = rotated(shape.axis, -anchor.angle());
    return shape;
}

b2Fixture* createFixture(b2Body& holder, const Shape& shape, Collider& collider) {
    // CreateFixture clones the shape, so locals are enough.
    b2CircleShape circle;
    b2PolygonShape box;
    b2FixtureDef fixture;
    if (shape.round) {
        circle.m_p = toBox2d(shape.centre);
        circle.m_radius = shape.half.x + kSkin;
        fixture.shape = &circle;
    } else {
        // Box2D adds b2_polygonRadius around a polygon by itself, so that much is taken off the
        // core. For a thin box this could leave nothing, hence the lower bound.
        const Vec2 core = glm::max(shape.half + kSkin - b2_polygonRadius, kSmallestHalf);
        box.SetAsBox(core.x, core.y, toBox2d(shape.centre), std::atan2(shape.axis.y, shape.axis.x));
        fixture.shape = &box;
    }
    // Gives each shape a mass in proportion to its area; weigh then scales the total to the body's
    // mass.
    fixture.density = 1;
    // colliderOf reads this back during a step, so a fixture must not outlive its collider.
    fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(&collider);
    return holder.CreateFixture(&fixture);
}

const Collider& colliderOf(b2Fixture* fixture) {
    return *reinterpret_cast<const Collider*>(fixture->GetUserData().pointer);
}

/// The upright box around the fixture's true outline, where it is at this moment of the step.
Shape boundsOf(const b2Fixture* fixture) {
    // The computed box includes the skin, which is taken off again below.
    b2AABB box;
    fixture->GetShape()->ComputeAABB(&box, fixture->GetBody()->GetTransform(), 0);
    return {fromBox2d(box.GetCenter()), fromBox2d(box.GetExtents()) - kSkin};
}

/// Gives whether the copy had to be moved.
bool follow(b2Body& copy, const Object& object) {
    const float angle = glm::radians(object.angle());
    if (fromBox2d(copy.GetPosition()) == object.xy() && copy.GetAngle() == angle) return false;
    copy.SetTransform(toBox2d(object.xy()), angle);
    return true;
}

/// Box2D works the mass out anew whenever a fixture changes. Only its spread over the shapes is wanted.
void weigh(b2Body& copy, float mass) {
    if (copy.GetType() != b2_dynamicBody || copy.GetMass() == mass) return;
    b2MassData data;
    copy.GetMassData(&data);
    // Inertia grows in proportion to mass: mass 4 with inertia 2, brought to mass 10, gets inertia
    // 5. Without any mass there is nothing to divide by.
    data.I = data.mass > 0 ? data.I * mass / data.mass : 0;
    data.mass = mass;
    copy.SetMassData(&data);
}

int depthOf(const Object& object) {
    return object.parent() ? 1 + depthOf(*object.parent()) : 0;
}

} // namespace

// `world` is declared before `ground` and so already exists when createBody uses it.
Solver::Solver() : ground(createBody()) {
    // Floors are moved and taken away without notice, which a sleeping body would miss.
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
}

void Solver::add(Body& body) {
    // The copy starts as a plain static body; prepare gives it its type and the rest before the
    // next step.
    movers.push_back({&body, createBody()});
    follow(*movers.back().copy, body.object());
}

void Solver::remove(const Body& body) {
    const auto mover = std::ranges::find(movers, &body, &Mover::body);
    if (mover == movers.end()) return;
    // Releasing needs the copy alive, so solids and rails go before it. An emptied solid stays in
    // the map until place fills it again or its collider is removed.
    for (auto& [serial, solid] : solids)
        if (solid.body == &body) release(solid);
    for (Rail& rail : rails)
        if (rail.body == &body) release(rail);
    // Takes the mover's guide with it, as Box2D destroys the joints of a body.
    world.DestroyBody(mover->copy);
    movers.erase(mover);
}

void Solver::add(SliderJoint& slider) {
    rails.push_back({&slider});
}

void Solver::remove(const SliderJoint& slider) {
    const auto rail = std::ranges::find(rails, &slider, &Rail::slider);
    if (rail == rails.end()) return;
    release(*rail);
    rails.erase(rail);
}

void Solver::place(Collider& collider, Body* body, std::span<const Shape> shapes) {
    // Also takes out a collider that was solid until now.
    if (collider.isTrigger()) return remove(collider);

    Solid& solid = solids[collider.serial];
    // A fixture can't change its Box2D body, so a new carrier means starting afresh.
    if (solid.body != body) release(solid);
    if (!solid.holder) solid.holder = body ? copyOf(body) : createBody();
    // A body that is only just waking marks its colliders when it is added.
    if (!solid.holder) return;
    solid.body = body;
    // Moving the holder spares the fixtures of a collider without a body from being made anew when
    // it moves.
    if (!body) follow(*solid.holder, collider.object());

    for (; solid.fixtures.size() > shapes.size(); solid.fixtures.pop_back())
        solid.holder->DestroyFixture(solid.fixtures.back().copy);
    solid.fixtures.resize(shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const Shape shape = relativeTo(body ? body->object() : collider.object(), shapes[i]);
        Fixture& fixture = solid.fixtures[i];
        // Destroying a fixture loses its contacts, so it is kept while it still fits. The
        // comparison is with the shape it was made from, so small changes can't add up unnoticed:
        // after three steps of 0.0002 the difference is 0.0006, and it is remade.
        if (!fixture.copy || !alike(fixture.shape, shape)) {
            if (fixture.copy) solid.holder->DestroyFixture(fixture.copy);
            fixture = {shape, createFixture(*solid.holder, shape, collider)};
        }
        fixture.copy->SetFriction(collider.friction());
    }
}

void Solver::remove(const Collider& collider) {
    // The extracted entry is empty if the collider was never placed, and then nothing happens.
    if (auto entry = solids.extract(collider.serial)) release(entry.mapped());
}

void Solver::step(float seconds, Vec2 gravity) {
    for (Mover& mover : movers) prepare(mover);
    // Rails come after movers because a new joint takes over the angle of its body's copy, which
    // must be in place by then.
    for (Rail& rail : rails) prepare(rail);
    world.SetGravity(toBox2d(gravity));
    world.Step(seconds, kVelocityIterations, kPositionIterations);
    readBack();
}

// Box2D calls this in the course of a step for touching contacts, before it solves them. Disabling
// lasts for that step only, so the decision is made afresh each time.
void Solver::PreSolve(b2Contact* contact, const b2Manifold*) {
    b2Fixture* const a = contact->GetFixtureA();
    b2Fixture* const b = contact->GetFixtureB();
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    // A box over x from 0 to 1 and a tile over 0.9 to 2 share 0.1 along an upright normal. If that
    // is less than kGraze, they don't push each other, which keeps a box from catching on an edge
    // it barely touches.
    const Extent front = sharedFront(boundsOf(a), boundsOf(b), fromBox2d(manifold.normal));
    contact->SetEnabled(front.high - front.low >= kGraze && !colliderOf(a).ignores(colliderOf(b)));
    // A contact keeps the friction it began with, so a change made in place would otherwise not
    // reach it.
    contact->ResetFriction();
}

b2Body* Solver::createBody() {
    const b2BodyDef plain;
    return world.CreateBody(&plain);
}

// Null for no body and for one that hasn't been added; both callers rely on that.
b2Body* Solver::copyOf(const Body* body) const {
    const auto mover = std::ranges::find(movers, body, &Mover::body);
    return mover == movers.end() ? nullptr : mover->copy;
}

// The ground lies unturned at the origin, so world coordinates serve as its local ones. The anchor
// on the body stays at its own origin, which makes the joint's translation 0 when the body is at
// `origin`.
b2PrismaticJoint* Solver::createRail(b2Body* body, Vec2 origin, Vec2 axis) {
    b2PrismaticJointDef rail;
    rail.bodyA = ground;
    rail.bodyB = body;
    rail.localAnchorA = toBox2d(origin);
    rail.localAxisA = toBox2d(axis);
    // The joint also holds the angle between the two, so the present one is made its rest
    // position.
    rail.referenceAngle = body->GetAngle();
    return static_cast<b2PrismaticJoint*>(world.CreateJoint(&rail));
}

void Solver::release(Solid& solid) {
    for (const Fixture& fixture : solid.fixtures) solid.holder->DestroyFixture(fixture.copy);
    // Only a holder of its own is destroyed; a body's copy belongs to its mover.
    if (solid.holder && !solid.body) world.DestroyBody(solid.holder);
    solid = {};
}

void Solver::release(Rail& rail) {
    if (rail.joint) world.DestroyJoint(rail.joint);
    rail = {rail.slider};
}

void Solver::prepare(Mover& mover) {
    Body& body = *mover.body;
    b2Body& copy = *mover.copy;
    // 1 for a free axis and 0 for a frozen one. It masks the velocity and doubles as the guide's
    // direction: with only x frozen it is (0, 1).
    const Vec2 freedom{!body.freezeX, !body.freezeY};
    const bool dynamic = body.kind() == Body::Kind::Dynamic && freedom != Vec2(0);
    // A dynamic body with both axes frozen becomes kinematic, so that nothing can push it.
    copy.SetType(dynamic ? b2_dynamicBody : body.kind() == Body::Kind::Static ? b2_staticBody : b2_kinematicBody);
    copy.SetFixedRotation(body.fixedRotation);
    // Has to follow the two calls above, since changing the type or the fixed rotation makes Box2D
    // compute the mass again.
    weigh(copy, body.mass());
    copy.SetGravityScale(body.gravityScale());
    copy.SetLinearDamping(body.linearDamping());
    copy.SetAngularDamping(body.angularDamping());
    copy.SetLinearVelocity(toBox2d(body.velocity() * freedom));
    // Taking the force clears it, so it acts for one step. Box2D ignores it on a body that isn't
    // dynamic.
    copy.ApplyForceToCenter(toBox2d(std::exchange(body.force, Vec2(0))), true);

    mover.start = body.object().world();
    const bool displaced = follow(copy, body.object());
    const bool guided = dynamic && body.freezeX != body.freezeY;
    // The guide runs through the place where it was made, so a body that was moved from outside
    // needs a new one.
    if (mover.guide && (displaced || !guided)) world.DestroyJoint(std::exchange(mover.guide, nullptr));
    if (guided && !mover.guide) mover.guide = createRail(&copy, body.xy(), freedom);
}

void Solver::prepare(Rail& rail) {
    const SliderJoint& slider = *rail.slider;
    Body* const body = slider.connectedBody.get();
    // These are fixed when a joint is created, so a change in any of them calls for a new joint.
    if (rail.body != body || rail.origin != slider.xy() || rail.axis != slider.axis()) release(rail);
    if (!rail.joint) {
        b2Body* const copy = copyOf(body);
        // The rail has no body, or one that isn't added; the next step tries again.
        if (!copy) return;
        rail = {rail.slider, createRail(copy, slider.xy(), slider.axis()), body, slider.xy(), slider.axis()};
        rail.joint->EnableLimit(true);
        rail.joint->EnableMotor(true);
    }
    // Box2D demands that the lower limit doesn't exceed the upper one.
    rail.joint->SetLimits(slider.limits.lower, std::max(slider.limits.lower, slider.limits.upper));
    rail.joint->SetMotorSpeed(slider.motor.speed);
    rail.joint->SetMaxMotorForce(slider.motor.maxForce);
}

void Solver::readBack() {
    // The entries point into `movers`, so bodies must not be added or removed until the loop below
    // is done.
    moved.clear();
    for (const Mover& mover : movers) {
        mover.body->setVelocity(fromBox2d(mover.copy->GetLinearVelocity()));
        // A body that the step left in place is not written back. One that spins on the spot is
        // caught by its angular velocity.
        const bool adrift = fromBox2d(mover.copy->GetPosition()) != Vec2(mover.start.position);
        if (adrift || mover.copy->GetAngularVelocity() != 0) moved.emplace_back(depthOf(mover.body->object()), &mover);
    }

    // Parents first, because they take their children along.
    std::ranges::sort(moved);
    for (const auto& [depth, mover] : moved) {
        Object& object = mover->body->object();
        object.setXy(fromBox2d(mover->copy->GetPosition()));
        // A fixed angle is left alone, which spares it the rounding of a trip through radians.
        if (!mover->body->fixedRotation) object.setAngle(glm::degrees(mover->copy->GetAngle()));
    }
}

} // namespace engine
