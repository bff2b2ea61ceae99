/*
 * Keeps each placed collider as a row of pieces, one per shape, each with a proxy in a Box2D tree
 * that points back at its piece. Placing a collider reuses, adds or drops pieces until they match
 * its shapes; a query collects candidates from the tree and sorts them by rank. The lists handed
 * out as spans are members that later calls overwrite.
 */
#include "engine/physics/space.h"

#include <algorithm>

namespace engine {
namespace {

b2AABB boxOf(const Rect& rect) {
    return {{rect.x, rect.y}, {rect.max().x, rect.max().y}};
}

struct Gatherer {
    const b2DynamicTree& tree;
    std::vector<const Piece*>& found;

    bool QueryCallback(int proxy) {
        found.push_back(static_cast<const Piece*>(tree.GetUserData(proxy)));
        return true;
    }
};

} // namespace

std::span<const Shape> Space::place(Collider& collider, Body* body) {
    shapes.clear();
    collider.addShapes(shapes);
    std::deque<Piece>& pieces = colliders[collider.serial];
    // Surplus goes first, so the loop only moves or appends: with 3 pieces and 5 shapes, 0 to 2
    // move, and 3 and 4 are added.
    shrink(pieces, shapes.size());
    for (std::size_t i = 0; i < shapes.size(); ++i) {
        const b2AABB box = boxOf(shapes[i].bounds());
        if (i == pieces.size()) {
            Piece& added = pieces.emplace_back(Piece{.collider = &collider, .rank = {collider.serial, i}});
            added.proxy = tree.CreateProxy(box, &added);
        } else {
            tree.MoveProxy(pieces[i].proxy, box, b2Vec2_zero);
        }
        pieces[i].shape = shapes[i];
        setBody(pieces[i], body);
    }
    return shapes;
}

void Space::remove(const Collider& collider) {
    if (auto entry = colliders.extract(collider.serial)) shrink(entry.mapped(), 0);
}

std::span<const Piece* const> Space::near(const Rect& area) {
    found.clear();
    Gatherer gatherer{tree, found};
    // The tree tests enlarged boxes, so pieces slightly outside the area can turn up too.
    tree.Query(&gatherer, boxOf(area));
    std::ranges::sort(found, {}, &Piece::rank);
    return found;
}

std::vector<const Piece*> Space::all() const {
    std::vector<const Piece*> every;
    for (const auto& [serial, pieces] : colliders)
        for (const Piece& piece : pieces) every.push_back(&piece);
    std::ranges::sort(every, {}, &Piece::rank);
    return every;
}

void Space::setBody(Piece& piece, Body* body) {
    if (piece.body && !body) std::erase(withBody, &piece);
    // Inserting by rank keeps `withBody` sorted without a sort on each change.
    if (body && !piece.body) withBody.insert(std::ranges::upper_bound(withBody, piece.rank, {}, &Piece::rank), &piece);
    piece.body = body;
}

void Space::shrink(std::deque<Piece>& pieces, std::size_t count) {
    for (; pieces.size() > count; pieces.pop_back()) {
        // Both `withBody` and the tree hold the piece's address, so it leaves them before it is
        // popped.
        setBody(pieces.back(), nullptr);
        tree.DestroyProxy(pieces.back().proxy);
    }
}

} // namespace engine
