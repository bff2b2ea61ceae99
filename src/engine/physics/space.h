#pragma once

#include "engine/physics/body.h"

#include <box2d/b2_dynamic_tree.h>

#include <deque>
#include <unordered_map>

namespace engine {

/// One shape of a collider.
struct Piece {
    Collider* collider;
    Body* body;
    Shape shape;
    /// Pieces are always visited in this order: their collider's serial, then their place in it.
    std::pair<int, std::size_t> rank;
    int proxy;
};

/// Where every enabled collider lies, to the exact measure that queries and contacts need.
class Space {
public:
    /// Adds the collider or brings it up to date. Gives its shapes, which hold until the next call.
    std::span<const Shape> place(Collider& collider, Body* body);
    void remove(const Collider& collider);

    /// The pieces that may touch the area. The list holds until the next call.
    std::span<const Piece* const> near(const Rect& area);
    /// The pieces that belong to a body.
    std::span<const Piece* const> carried() const { return withBody; }
    std::vector<const Piece*> all() const;

private:
    void setBody(Piece& piece, Body* body);
    void shrink(std::deque<Piece>& pieces, std::size_t count);

    b2DynamicTree tree;
    /// By serial, hashed like the solver's. A deque, because the tree holds their addresses.
    std::unordered_map<int, std::deque<Piece>> colliders;
    std::vector<const Piece*> withBody;
    std::vector<const Piece*> found;
    std::vector<Shape> shapes;
};

} // namespace engine
