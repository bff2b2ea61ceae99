#pragma once

#include "engine/base/ref.h"

#include <vector>

/// The living objects of one kind, in the order they were made, and a snapshot of them that is safe to walk while
/// they come and go.
template <class T>
struct Roster {
    void add(T& member) { members.emplace_back(&member); }
    void remove(const T& member) { std::erase(members, &member); }
    void takeSnapshot() { snapshot = members; }

    /// The snapshot may be in the middle of a walk, so its entries are emptied in place.
    void clear() {
        members.clear();
        for (engine::Ref<T>& entry : snapshot) entry = nullptr;
    }

    std::vector<engine::Ref<T>> members;
    std::vector<engine::Ref<T>> snapshot;
};
