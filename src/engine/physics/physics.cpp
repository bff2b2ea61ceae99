/*
 * Colliders that change are only put on a list; refresh then brings the space and the solver up to
 * date with all of them at once. The queries and the step call it first, so they never work with
 * outdated shapes. A query takes candidates from the space by an upright rectangle, passes them
 * through the filter and then tests each one's shape. Adding and removing keep the list, the
 * space, the solver and the contacts in agreement about what exists.
 */
#include "engine/physics/physics.h"

#include "engine/physics/contacts.h"
#include "engine/physics/solver.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kCircleCorners = 24;

// A circle becomes 24 corners, 15 degrees apart. The first corner isn't repeated at the end.
std::vector<Vec2> cornersOf(const Shape& shape) {
    std::vector<Vec2> corners;
    if (shape.round) {
        for (int i = 0; i < kCircleCorners; ++i)
            corners.push_back(shape.centre + direction(360.f * float(i) / kCircleCorners) * shape.half.x);
        return corners;
    }
    // The signs go round the box, so that neighbours in the list share an edge.
    for (const Vec2 side : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)})
        corners.push_back(shape.centre + shape.axis * shape.half.x * side.x +
                          perpendicular(shape.axis) * shape.half.y * side.y);
    return corners;
}

/// The area that a shape passes over.
Rect swathOf(const Shape& shape, Vec2 travel) {
    const Rect start = shape.bounds();
    // Only the sides that the travel points to are pushed out: a box from (0, 0) to (1, 1) that
    // travels (3, -2) gives (0, -2) to (4, 1).
    return Rect::between(start.min() + glm::min(travel, 0.f), start.max() + glm::max(travel, 0.f));
}

/// Puts the hit in its place among the first `count`; the farthest drops out of a full list. Gives the new count.
std::size_t insertByDistance(std::span<Hit> hits, std::size_t count, Hit hit) {
    // A hit goes behind those at the same distance, so the one found first keeps its place.
    const auto place = std::ranges::upper_bound(hits.first(count), hit.distance, {}, &Hit::distance);
    // This is so only when the list is full and the hit is no nearer than any in it, or when there
    // is no room at all.
    if (place == hits.end()) return count;
    count = std::min(count + 1, hits.size());
    // With room for three and hits at 1 and 3, a hit at 2 moves the 3 up. With room for two
    // nothing is shifted, and the 3 is overwritten.
    std::shift_right(place, hits.first(count).end(), 1);
    *place = std::move(hit);
    return count;
}

} // namespace

// Defined here so that physics.h needs neither contacts.h nor solver.h.
struct Physics::State {
    Space space;
    Solver solver;
    Contacts contacts;
    // Holds a collider exactly while its `stale` flag is set, which keeps it from being listed
    // twice.
    std::vector<Collider*> stale;
    // Serials start at 1, since 0 marks a collider that has none yet.
    int lastSerial = 0;
};

Physics::Physics() : state(std::make_unique<State>()) {}

// Has to stand where State is complete, or the unique_ptr couldn't delete it.
Physics::~Physics() = default;

Hit Physics::raycast(Vec2 origin, Vec2 direction, float distance, const Filter& filter) {
    refresh();
    const Vec2 unit = normalized(direction);
    Hit nearest;
    // The rectangle around a slanting ray also covers much that the ray misses, so trace decides.
    for (const Piece* piece : state->space.near(swathOf(Shape::point(origin), unit * distance))) {
        if (!filter.accepts(*piece->collider)) continue;
        const std::optional<Gap> gap = trace(origin, unit, distance, piece->shape);
        if (gap && (!nearest || gap->distance < nearest.distance))
            nearest = {piece->collider, origin + unit * gap->distance, gap->normal, gap->distance};
    }
    return nearest;
}

// Sweeps each solid piece of the body by itself. A collider can therefore appear in the hits more
// than once, and the count never exceeds the room in `hits`.
std::size_t Physics::cast(const Body& body, Vec2 direction, float distance, const Filter& filter, std::span<Hit> hits) {
    refresh();
    const Vec2 unit = normalized(direction);
    std::size_t count = 0;
    for (const Piece* own : state->space.carried()) {
        if (own->body != &body || own->collider->isTrigger()) continue;
        for (const Piece* piece : state->space.near(swathOf(own->shape, unit * distance))) {
            if (piece->body == &body || !filter.accepts(*piece->collider)) continue;
            if (const std::optional<Gap> gap = sweep(own->shape, unit, distance, piece->shape)) {
                // The point of the met piece that is nearest to the moving piece's centre on
                // arrival. A box of half width 1 that meets a wall at x = 4 after 3 units has its
                // centre at x = 3, which gives a point at x = 4.
                const Vec2 point = piece->shape.nearest(own->shape.centre + unit * gap->distance);
                count = insertByDistance(hits, count, {piece->collider, point, gap->normal, gap->distance});
            }
        }
    }
    return count;
}

Ref<Collider> Physics::overlapPoint(Vec2 point, LayerMask layers) {
    refresh();
    const Filter filter{.layers = layers, .triggers = true};
    Collider* front = nullptr;
    for (const Piece* piece : state->space.near(Rect::around(point, Vec2(0)))) {
        // nearest gives back the very same point when it lies inside or on the edge, so the exact
        // comparison holds.
        if (!filter.accepts(*piece->collider) || piece->shape.nearest(point) != point) continue;
        if (!front || piece->collider->position().z < front->position().z) front = piece->collider;
    }
    return front;
}

void Physics::ignoreCollision(Collider& a, Collider& b, bool ignore) {
    if (a.ignores(b) == ignore) return;
    // Each collider lists the other, so both lists must change together.
    for (const auto& [one, other] : {std::pair(&a, &b), std::pair(&b, &a)}) {
        // Empty entries are dropped on the way, and an old entry goes before a new one is added,
        // so there are no duplicates.
        std::erase_if(one->ignored, [other = other](const Ref<Collider>& entry) { return !entry || entry == other; });
        if (ignore) one->ignored.emplace_back(other);
    }
}

std::vector<Physics::Outline> Physics::outlines() {
    refresh();
    std::vector<Outline> all;
    for (const Piece* piece : state->space.all()) all.push_back({piece->collider, cornersOf(piece->shape)});
    return all;
}

void Physics::step(float seconds) {
    refresh();
    state->solver.step(seconds, gravity());
    // The solver has moved objects, and the space must know their new places before contacts are
    // looked for.
    refresh();
    state->contacts.update(state->space);
}

void Physics::add(Collider& collider) {
    // A collider that is added again keeps its serial.
    if (collider.serial == 0) collider.serial = ++state->lastSerial;
    // A body above it may have changed while it was switched off.
    collider.carrierChanges = Collider::kUnknown;
    markStale(collider);
}

void Physics::remove(Collider& collider) {
    // The list holds plain pointers, so a collider that goes must not stay in it.
    if (std::exchange(collider.stale, false)) std::erase(state->stale, &collider);
    state->space.remove(collider);
    state->solver.remove(collider);
    // Comes last because the components that are told may do anything, and by now the collider has
    // left the list, the space and the solver.
    state->contacts.end(collider);
}

void Physics::add(Body& body) {
    // The copy must exist by the next refresh, which places the colliders on it.
    state->solver.add(body);
    markCollidersStale(body);
}

void Physics::remove(Body& body) {
    state->solver.remove(body);
    markCollidersStale(body);
}

void Physics::add(SliderJoint& slider) {
    state->solver.add(slider);
}

void Physics::remove(SliderJoint& slider) {
    state->solver.remove(slider);
}

void Physics::markStale(Collider& collider) {
    if (!std::exchange(collider.stale, true)) state->stale.push_back(&collider);
}

void Physics::markCollidersStale(const Body& body) {
    for (const Ref<Collider>& collider : body.object().getAll<Collider>()) {
        // Forces the carrier to be looked up again even if the tree hasn't changed.
        collider->carrierChanges = Collider::kUnknown;
        collider->changed();
    }
}

// Nothing called in this loop may mark a collider stale, since that would grow the list while it
// is being walked.
void Physics::refresh() {
    const std::uint64_t changes = Object::treeChanges();
    for (Collider* collider : state->stale) {
        collider->stale = false;
        // Looking up the carrier is saved as long as the tree is the same as when it was last
        // found.
        if (collider->carrierChanges != changes) {
            collider->carrier = collider->body().get();
            collider->carrierChanges = changes;
        }
        Body* body = collider->carrier;
        // A body that is switched off carries nothing, so its colliders are placed as if they had
        // none.
        if (body && !body->activeAndEnabled()) body = nullptr;
        state->solver.place(*collider, body, state->space.place(*collider, body));
    }
    state->stale.clear();
}

} // namespace engine
