#pragma once

#include "engine/scene/object.h"

class PlayerPlatformerController;

// What steps may see of the game. Everything is handed out as const: a step acts only through `Hands`.
namespace playtest {

/// Null in a scene without one.
const PlayerPlatformerController* findCat();
/// Throws in a scene without one.
const PlayerPlatformerController& cat();
bool catIsDead();
/// The cat is there and answers the buttons.
bool hasControl();
bool standing();
/// She is neither standing, nor in water, nor inside a block.
bool flying();
/// The block that the cat is hiding in, or null.
const engine::Object* blockAroundCat();
/// "the cat is at (1.50, 2.00)", and what else would explain a failure.
std::string describeCat();

/// The first active object of that name or path, or null. "cat" is always the cat.
const engine::Object* findActive(const std::string& name);
/// The same, or else an inactive one. Throws when there is neither.
const engine::Object& objectNamed(const std::string& name);
/// The middle of an interface object, or of one in the world, in pixels from the lower left.
engine::Vec2 screenPlaceOf(const engine::Object& object);

/// Counts the cat's deaths, when it is asked after every frame.
class DeathWatch {
public:
    /// She has died since the last call.
    bool died();

private:
    bool wasDead = false;
};

} // namespace playtest
