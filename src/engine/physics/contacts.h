#pragma once

#include "engine/physics/space.h"

namespace engine {

/// Finds what touches what, and tells the components. They may do anything in reply.
class Contacts {
public:
    /// Tells of the contacts that have ended, and then of those that begin or last.
    void update(Space& space);
    /// Ends the collider's contacts at once.
    void end(const Collider& collider);

private:
    /// The serials of the collider that is told and of the one it touches. Each side of a contact has its own.
    using Key = std::pair<int, int>;

    struct Touch {
        Key key;
        Collider* self;
        Collider* other;
        bool trigger;
    };

    /// A touch between two pieces, and which of `points` are its own.
    struct Finding {
        Touch touch;
        std::size_t firstPoint;
        std::size_t pointCount;
    };

    static bool moves(const Piece& piece);
    static bool feelsSolids(const Piece& piece);
    static void tellEnded(const Touch& touch);

    void find(Space& space);
    void examine(const Piece& piece, const Piece& other);
    void record(const Piece& piece, const Piece& other, bool trigger);
    void tellTouching(const Touch& touch);
    template <class Test>
    void endWhere(Test isOver);

    /// By key. A vector, since all of them are looked over in every step.
    std::vector<Touch> touching;
    std::vector<Finding> findings;
    std::vector<ContactPoint> points;
    /// The points of the contact being told.
    std::vector<ContactPoint> told;
};

} // namespace engine
