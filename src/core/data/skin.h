#pragma once

#include "engine/base/event.h"
#include "engine/data/type.h"

namespace engine {
struct AnimationController;
struct Sprite;
} // namespace engine

/// One of the cat's coats.
struct Skin {
    static void describe(engine::Type<Skin>& type);

    /// A skin has just become usable. The cat house listens, to let its cat in.
    static inline engine::Event<const Skin&> unlocked;

    /// The preference that is 1 once the skin is owned.
    std::string key() const;
    bool CanUse() const;
    void SetCanUse(bool owned) const;
    void ReloadCanUse() const;

    int id = 0;
    bool canBuy = false;
    bool defaultCanUse = false;
    const engine::AnimationController* controller = nullptr;
    const engine::Sprite* sprite = nullptr;
    int price = 0;
    /// The last answer of `CanUse`.
    mutable bool canUse = false;
};
