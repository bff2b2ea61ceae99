/*
 * Clears blocks of cells from a tilemap when it is switched on. awake() settles which map and
 * which cells are meant, and Activate() then shakes the camera, plays the animation and empties
 * them. Switching it off does nothing, so the tiles don't come back.
 */
#include "world/switches/tile_trigger.h"

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/stage.h"
#include "world/camera/camera_manager.h"

using engine::Cell;
using engine::Rect;
using engine::Vec2;

namespace {

constexpr float kShake = 0.1f;

} // namespace

void TileTrigger::describe(engine::Type<TileTrigger>& type) {
    type.field("selectedTilemap", &TileTrigger::selectedTilemap).field("setlectedTiles", &TileTrigger::setlectedTiles);
    type.method("Activate", &TileTrigger::Activate);
}

void TileTrigger::awake() {
    if (const auto ground = selectedTilemap ? nullptr : engine::stage().findAny("ground"))
        selectedTilemap = ground->get<engine::Tilemap>();

    const auto area = get<engine::BoxCollider>();
    // Cells given by hand win over the collider.
    if (!setlectedTiles.empty() || !area || !selectedTilemap) return;
    const auto gridPoint = [&](Vec2 point) {
        // Snaps the collider's edges to the nearest grid lines, so it needn't be placed exactly:
        // edges at 2.9 and 5.1 cells become 3 and 5, which takes columns 3 and 4.
        return glm::round((point - selectedTilemap->xy()) / selectedTilemap->cellSize());
    };
    setlectedTiles = {Rect::between(gridPoint(area->bounds().min()), gridPoint(area->bounds().max()))};
}

void TileTrigger::Activate(bool on) {
    if (!on) return;
    if (CameraManager::_instance) CameraManager::_instance->CamShake(kShake);
    if (const auto animator = get<engine::Animator>()) animator->play("crumble");
    for (const Rect& tiles : setlectedTiles) {
        // Rounds down rather than towards zero, so that -0.5 falls in cell -1. The upper end is
        // exclusive.
        const Cell from(glm::floor(tiles.min()));
        const Cell to(glm::floor(tiles.max()));
        for (int row = from.y; row < to.y; ++row)
            for (int column = from.x; column < to.x; ++column) selectedTilemap->set({column, row}, false);
    }
}
