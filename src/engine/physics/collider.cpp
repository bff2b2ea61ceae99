/*
 * Turns colliders into shapes in the world for the physics to work with. addShapes gives one shape
 * for a box or a circle and one for each merged slab of a tilemap, and bounds encloses whatever it
 * gave. Setters, moves and tile changes all end in changed, which marks an active collider as
 * stale.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics.h"
#include "engine/scene/tilemap.h"

#include <algorithm>

namespace engine {
namespace {

/// Cells from `low` up to, but not including, `high`.
struct Slab {
    Cell low;
    Cell high;
};

/// Each row's runs are kept whole, so a floor has no seam; equal runs that lie on each other become one.
std::vector<Slab> mergeTiles(const Tilemap& tiles) {
    std::vector<Slab> slabs;
    for (int y = tiles.low().y; y < tiles.high().y; ++y) {
        for (int x = tiles.low().x; x < tiles.high().x; ++x) {
            if (!tiles.has({x, y})) continue;
            // The run ends on a cell without a tile, so the outer loop's own step past that cell
            // misses nothing.
            const int first = x;
            while (tiles.has({x, y})) ++x;
            // Columns 0 to 2 in row 0 give a slab from (0, 0) to (3, 1). The same run in row 1
            // starts at 0 and stops at (3, 1), which matches, so the slab grows to (3, 2). A
            // shorter run there would get its own slab.
            const auto below = std::ranges::find_if(
                slabs, [&](const Slab& slab) { return slab.low.x == first && slab.high == Cell(x, y); });
            if (below != slabs.end())
                ++below->high.y;
            else
                slabs.push_back({{first, y}, {x, y + 1}});
        }
    }
    return slabs;
}

} // namespace

void Collider::describe(Type<Collider>& type) {
    type.field("isTrigger", &Collider::trigger, &Collider::changed)
        .field("offset", &Collider::shift, &Collider::changed)
        .field("friction", &Collider::grip, &Collider::changed);
}

void Collider::setTrigger(bool on) {
    trigger = on;
    changed();
}

void Collider::setOffset(Vec2 offset) {
    shift = offset;
    changed();
}

void Collider::setFriction(float friction) {
    grip = friction;
    changed();
}

Rect Collider::bounds() const {
    std::vector<Shape> shapes;
    addShapes(shapes);
    // A tilemap without tiles has no shapes, and gets an empty rectangle at the object's position.
    if (shapes.empty()) return Rect::around(xy(), Vec2(0));
    // Starts from a real shape, because an empty Rect would draw the world's origin into the
    // result.
    Rect all = shapes.front().bounds();
    for (const Shape& shape : std::span(shapes).subspan(1))
        all = Rect::between(glm::min(all.min(), shape.bounds().min()), glm::max(all.max(), shape.bounds().max()));
    return all;
}

Ref<Body> Collider::body() const {
    // A disabled body is passed over, so an enabled one further up can still carry the collider.
    for (Ref<Object> holder = &object(); holder; holder = holder->parent())
        if (const Ref<Body> found = holder->get<Body>(); found && found->enabled()) return found;
    return nullptr;
}

void Collider::onEnable() {
    physics().add(*this);
}

void Collider::onDisable() {
    physics().remove(*this);
}

void Collider::changed() {
    // onDisable has taken an inactive collider out of the physics, and onEnable will add it again.
    if (activeAndEnabled()) physics().markStale(*this);
}

bool Collider::ignores(const Collider& other) const {
    return std::find(ignored.begin(), ignored.end(), &other) != ignored.end();
}

void BoxCollider::describe(Type<BoxCollider>& type) {
    type.base<Collider>().field("size", &BoxCollider::extent, &BoxCollider::changed);
}

void BoxCollider::setSize(Vec2 size) {
    extent = size;
    changed();
}

void BoxCollider::validate() const {
    if (extent.x < 0 || extent.y < 0) throw std::runtime_error("a box's size can't be negative");
}

Shape BoxCollider::shape() const {
    const Transform& world = object().world();
    // A mirrored object has a negative scale, but half a size must not be: size 2 at scale -3
    // gives 3.
    return {world.apply(offset()), glm::abs(extent * world.scale) / 2.f, object().right()};
}

void CircleCollider::describe(Type<CircleCollider>& type) {
    type.base<Collider>().field("radius", &CircleCollider::reach, &CircleCollider::changed);
}

void CircleCollider::setRadius(float radius) {
    reach = radius;
    changed();
}

void CircleCollider::validate() const {
    if (reach < 0) throw std::runtime_error("a circle's radius can't be negative");
}

void CircleCollider::addShapes(std::vector<Shape>& shapes) const {
    const Transform& world = object().world();
    // A circle stays round under an uneven scale: radius 0.5 at scale (1, -2) becomes 1.
    const Vec2 scale = glm::abs(world.scale);
    shapes.push_back(
        {.centre = world.apply(offset()), .half = Vec2(reach * glm::max(scale.x, scale.y)), .round = true});
}

void TilemapCollider::validate() const {
    if (!get<Tilemap>()) throw std::runtime_error("a TilemapCollider needs a Tilemap on its object");
}

void TilemapCollider::awake() {
    get<Tilemap>()->changed.add(*this, [this](Cell) { changed(); });
}

void TilemapCollider::addShapes(std::vector<Shape>& shapes) const {
    const Ref<Tilemap> tiles = get<Tilemap>();
    if (!tiles) return;
    for (const Slab& slab : mergeTiles(*tiles)) {
        // The high cell is just outside the slab, so its lower-left corner is the slab's
        // upper-right one.
        const Rect rect = Rect::between(tiles->rectOf(slab.low).min(), tiles->rectOf(slab.high).min());
        shapes.push_back({rect.centre() + offset(), rect.size() / 2.f});
    }
}

float TilemapCollider::cellSize() const {
    return get<Tilemap>()->cellSize();
}

} // namespace engine
