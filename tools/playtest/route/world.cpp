/*
 * Answers what steps ask about the game: the cat's state, objects by name, and where they are on
 * the screen. Each answer is looked up afresh, and only `DeathWatch` remembers anything between
 * calls.
 */
#include "playtest/route/world.h"

#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/ui/rect_transform.h"
#include "playtest/route/words.h"
#include "world/blocks/attach_block.h"
#include "world/cat/player_platformer_controller.h"

namespace playtest {

const PlayerPlatformerController* findCat() {
    return PlayerPlatformerController::_instance.get();
}

const PlayerPlatformerController& cat() {
    if (!findCat()) throw StepError("it needs the cat");
    return *findCat();
}

bool catIsDead() {
    // Asking `findCat` first keeps `cat` from throwing, so a scene without a cat counts as no
    // death.
    return findCat() && cat().isDead;
}

bool hasControl() {
    return findCat() && cat().AllowControl();
}

bool standing() {
    // Her own flag lingers for a step after she has left the ground.
    return cat().IsGrounded() && cat().Velocity().y <= 0 && !blockAroundCat();
}

bool flying() {
    return !standing() && !cat().InWater() && !blockAroundCat();
}

const engine::Object* blockAroundCat() {
    const auto block = Block::selectedObject.as<AttachBlock>();
    return block ? &block->object() : nullptr;
}

std::string describeCat() {
    const std::string& scene = engine::scenes().activeName();
    if (!findCat()) return fmt::format("{} has no cat", scene);
    std::string text = fmt::format("the cat is at ({:.2f}, {:.2f}) in {}", cat().xy().x, cat().xy().y, scene);
    if (const engine::Object* block = blockAroundCat()) text += ", inside " + block->name;
    // Death is looked at only once control is gone.
    if (!hasControl()) text += catIsDead() ? ", dead" : ", without control";
    return text;
}

const engine::Object* findActive(const std::string& name) {
    if (name == "cat" && findCat()) return &cat().object();
    // `findAny` may return an inactive object although an active one shares its name, hence the
    // second search with `find`.
    const engine::Ref<engine::Object> found = engine::stage().findAny(name);
    return found && found->active() ? found.get() : engine::stage().find(name).get();
}

const engine::Object& objectNamed(const std::string& name) {
    if (const engine::Object* active = findActive(name)) return *active;
    if (const engine::Ref<engine::Object> inactive = engine::stage().findAny(name)) return *inactive;
    throw StepError(fmt::format("there is no object '{}'", name));
}

engine::Vec2 screenPlaceOf(const engine::Object& object) {
    // Interface objects are placed by their rectangle, others through the main camera.
    if (object.getInParents<engine::ui::RectTransform>()) return engine::ui::screenRectOf(object).centre();
    return engine::Camera::main()->worldToScreen(object.xy());
}

bool DeathWatch::died() {
    // `exchange` stores the new state and returns the old one before the right side is read.
    // Alive, dead, dead gives false, true, false.
    return !std::exchange(wasDead, catIsDead()) && wasDead;
}

} // namespace playtest
