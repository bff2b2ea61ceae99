#pragma once

#include "core/activable.h"
#include "engine/scene/component.h"

// A path is drawn in floats and painted in whole tiles, so what it places may be half a unit off, and its gaps a unit
// and a half wider than meant. These let a template fit itself to the ground as it was really painted.

namespace engine {
struct Template;
}

class doorLock;

/// A painted platform, and the one that the cat comes from.
struct Site {
    engine::Rect before;
    engine::Rect platform;
    /// The platform's place in the path.
    std::size_t index = 0;
};

/// A component that the level builder tells where its object has been put, before anything in that object wakes.
class IFitting {
public:
    virtual ~IFitting() = default;
    virtual void fit(const Site& site) = 0;
};

/// Stands its object on the platform.
class Footing : public engine::Component, public IFitting {
public:
    static void describe(engine::Type<Footing>& type);

    void fit(const Site& site) override;

private:
    /// From 0 at the platform's left end to 1 at its right.
    float along = 0.5f;
    engine::Vec2 offset{0};
};

/// Hangs as many lanterns as it takes to bring the cat from the platform before to within an easy jump of this one.
class LanternChain : public engine::Component, public IFitting {
public:
    static void describe(engine::Type<LanternChain>& type);

    void fit(const Site& site) override;
    void validate() const override;

private:
    const engine::Template* lantern = nullptr;
    /// The furthest that the last lantern hangs before and below the platform's edge.
    engine::Vec2 lastJump{3, 0.75f};
    /// Level ground no further away than this gets no lantern.
    float plainGap = -1;
};

/// A door that hands itself to the nearest timed plate, and that never shuts on the cat.
class TimedDoor : public engine::Component, public IActivable {
public:
    static void describe(engine::Type<TimedDoor>& type);

    void Activate(bool on) override { wantedOpen = on; }

    void start() override;
    void update() override;

private:
    engine::Ref<doorLock> door;
    bool wantedOpen = false;
};
