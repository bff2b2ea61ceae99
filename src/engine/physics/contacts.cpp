/*
 * Finds which colliders touch and tells the components on their objects what began, goes on or
 * ended. update gathers findings, ends the touches that weren't found again, and then tells the
 * rest in key order. Each contact is recorded twice, once from either side. touching lasts from
 * one update to the next and must stay sorted by key, as it is searched by halves; findings,
 * points and told are filled afresh.
 */
#include "engine/physics/contacts.h"

#include "engine/physics/tolerances.h"
#include "engine/scene/stage.h"

#include <algorithm>

namespace engine {
namespace {

/// How far inside its cell the contact point of a tile lies, so that rounding can't put it in the next one.
constexpr float kCellInset = 0.02f;

Rect grown(const Rect& rect, float margin) {
    return Rect::between(rect.min() - margin, rect.max() + margin);
}

/// The two ends of the stretch along which the shapes touch.
void addEnds(const Shape& shape, const Shape& other, Vec2 normal, std::vector<ContactPoint>& points) {
    const Extent front = sharedFront(shape, other, normal);
    // The normal points from other to shape, so shape's low side faces other's high side, and the
    // surface lies midway. With a box's underside at 1.02 over a floor at 1.00, it is at 1.01.
    const Vec2 surface = normal * (shape.along(normal).low + other.along(normal).high) / 2.f;
    for (const float end : {front.low, front.high}) points.push_back({surface + perpendicular(normal) * end, normal});
}

/// A point in each cell of the slab that the shape touches.
void addCells(const Shape& shape, const Rect& slab, float size, Vec2 normal, std::vector<ContactPoint>& points) {
    const Rect reach = grown(shape.bounds(), kTouchDistance);
    // Rounded, since a slab of 3 cells may divide to 2.9999; its last column is then still 2. The
    // clamp keeps a shape that reaches past the slab within its cells.
    const Cell last = Cell(glm::round(slab.size() / size)) - 1;
    const auto cellAt = [&](Vec2 point) { return glm::clamp(Cell((point - slab.min()) / size), Cell(0), last); };
    const Cell low = cellAt(reach.min());
    const Cell high = cellAt(reach.max());
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 corner = slab.min() + Vec2(x, y) * size;
            // This is the point of the inset cell that is nearest to the shape's centre.
            points.push_back({glm::clamp(shape.centre, corner + kCellInset, corner + size - kCellInset), normal});
        }
    }
}

template <class Message>
void tell(Object& object, Message message) {
    if (!object.hearsContacts()) return;
    // By index, because a reply may add components.
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        // Asked again before each call, because an earlier reply may have switched the component
        // off or doomed the object.
        if (component.type().hears.contacts && component.activeAndEnabled() && !object.doomed())
            component.guarded([&] { message(component); });
    }
}

} // namespace

template <class Test>
void Contacts::endWhere(Test isOver) {
    // All are struck off before any is told: a reply may end more of them.
    std::vector<Touch> ended;
    std::erase_if(touching, [&](const Touch& touch) {
        if (!isOver(touch)) return false;
        ended.push_back(touch);
        return true;
    });
    // While the stage unloads, touches are still struck off, but nobody is told.
    if (!stage().unloading()) std::ranges::for_each(ended, tellEnded);
}

void Contacts::update(Space& space) {
    find(space);
    const auto keyOf = [](const Finding& finding) { return finding.touch.key; };
    // One pair of colliders can have several findings, as when a box stands on two slabs of a
    // tilemap. Sorting puts them side by side, so they are told as one touch with all its points.
    std::ranges::sort(findings, {}, [](const Finding& one) { return std::pair(one.touch.key, one.firstPoint); });

    endWhere([&](const Touch& touch) {
        const auto found = std::ranges::lower_bound(findings, touch.key, {}, keyOf);
        // A touch that turned from solid to trigger, or back, counts as ended. It gets its exit
        // here and an enter of the new sort below.
        return found == findings.end() || found->touch.key != touch.key || found->touch.trigger != touch.trigger;
    });

    for (auto next = findings.begin(); next != findings.end();) {
        const Touch& touch = next->touch;
        told.clear();
        for (; next != findings.end() && next->touch.key == touch.key; ++next)
            std::ranges::copy(std::span(points).subspan(next->firstPoint, next->pointCount), std::back_inserter(told));
        std::ranges::sort(told, {}, [](const ContactPoint& at) { return std::pair(-at.point.y, at.point.x); });
        tellTouching(touch);
    }
}

void Contacts::end(const Collider& collider) {
    endWhere([&](const Touch& touch) { return touch.self == &collider || touch.other == &collider; });
}

bool Contacts::moves(const Piece& piece) {
    return piece.body && piece.body->kind() != Body::Kind::Static;
}

bool Contacts::feelsSolids(const Piece& piece) {
    return moves(piece) && (piece.body->kind() == Body::Kind::Dynamic || piece.body->touchesAll);
}

void Contacts::find(Space& space) {
    findings.clear();
    points.clear();
    for (const Piece* piece : space.carried()) {
        if (!moves(*piece)) continue;
        for (const Piece* other : space.near(grown(piece->shape.bounds(), kTouchDistance))) {
            // Two moving pieces meet once from each side, and only one turn counts: ranks 2 and 5
            // are examined from 2. A piece that doesn't move has no turn of its own.
            const bool seenAlready = moves(*other) && other->rank < piece->rank;
            if (other->body != piece->body && !seenAlready) examine(*piece, *other);
        }
    }
}

void Contacts::examine(const Piece& piece, const Piece& other) {
    const bool trigger = piece.collider->isTrigger() || other.collider->isTrigger();
    // Solid contact needs a side that feels it: a kinematic body without touchesAll gets none from
    // static ground.
    if (!trigger && !feelsSolids(piece) && !feelsSolids(other)) return;
    if (piece.collider->ignores(*other.collider)) return;

    const Gap gap = gapBetween(piece.shape, other.shape);
    // A trigger needs a real overlap, with a distance below 0, while solids already touch when
    // less than kTouchDistance apart.
    if (gap.distance >= (trigger ? 0 : kTouchDistance)) return;
    const Extent front = sharedFront(piece.shape, other.shape, gap.normal);
    if (!trigger && front.high - front.low < kGraze) return;
    record(piece, other, trigger);
    record(other, piece, trigger);
}

void Contacts::record(const Piece& piece, const Piece& other, bool trigger) {
    const std::size_t first = points.size();
    if (!trigger) {
        // Worked out anew for this order of the two, because each side is told a normal that
        // points towards itself.
        const Vec2 normal = gapBetween(piece.shape, other.shape).normal;
        if (const float cellSize = other.collider->cellSize(); cellSize > 0)
            addCells(piece.shape, other.shape.bounds(), cellSize, normal, points);
        else
            addEnds(piece.shape, other.shape, normal, points);
    }
    const Key key{piece.collider->serial, other.collider->serial};
    findings.push_back({{key, piece.collider, other.collider, trigger}, first, points.size() - first});
}

void Contacts::tellTouching(const Touch& touch) {
    // A reply to an earlier touch in this update may have switched either collider off.
    if (!touch.self->activeAndEnabled() || !touch.other->activeAndEnabled()) return;
    const auto place = std::ranges::lower_bound(touching, touch.key, {}, &Touch::key);
    const bool begins = place == touching.end() || place->key != touch.key;
    // Entered before anyone is told, so that a reply which ends the touch finds it here. The place
    // is looked up for each touch, as replies may also remove others.
    if (begins) touching.insert(place, touch);
    const Collision collision{*touch.other, told};
    tell(touch.self->object(), [&](Component& component) {
        if (touch.trigger)
            begins ? component.onTriggerEnter(*touch.other) : component.onTriggerStay(*touch.other);
        else
            begins ? component.onCollisionEnter(collision) : component.onCollisionStay(collision);
    });
}

void Contacts::tellEnded(const Touch& touch) {
    tell(touch.self->object(), [&](Component& component) {
        touch.trigger ? component.onTriggerExit(*touch.other) : component.onCollisionExit({*touch.other, {}});
    });
}

} // namespace engine
