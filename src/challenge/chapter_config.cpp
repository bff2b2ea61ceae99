/*
 * Ties the members of a chapter's config to the text names by which the engine's type description
 * knows them. It holds no logic of its own; the level's parts are chosen elsewhere from what the
 * config contains.
 */
#include "challenge/chapter_config.h"

#include "core/data/chapter_setting.h"
#include "engine/data/assets.h"
#include "engine/graphics/sprite.h"
#include "engine/graphics/tile_set.h"
#include "engine/scene/template.h"

void ChapterConfig::describe(engine::Type<ChapterConfig>& type) {
    // The names are plain strings that the compiler doesn't compare with the members, so a renamed
    // member keeps its old name here. A member without an entry isn't described, and keeps its
    // null or empty default unless other code sets it.
    type.field("chapterSetting", &ChapterConfig::chapterSetting)
        .field("terrainTiles32", &ChapterConfig::terrainTiles32)
        .field("backdropPrefab", &ChapterConfig::backdropPrefab)
        .field("floorHazardPrefab", &ChapterConfig::floorHazardPrefab)
        .field("playerSpawnPrefab", &ChapterConfig::playerSpawnPrefab)
        .field("endPointPrefab", &ChapterConfig::endPointPrefab)
        .field("checkpointPrefab", &ChapterConfig::checkpointPrefab)
        .field("fishPrefab", &ChapterConfig::fishPrefab)
        .field("attachBlockPrefab", &ChapterConfig::attachBlockPrefab)
        .field("pressurePlatePrefab", &ChapterConfig::pressurePlatePrefab)
        .field("lockDoorPrefab", &ChapterConfig::lockDoorPrefab)
        .field("timeBlockPrefab", &ChapterConfig::timeBlockPrefab)
        .field("timedLockDoorPrefab", &ChapterConfig::timedLockDoorPrefab)
        .field("autoCycleTrapPrefab", &ChapterConfig::autoCycleTrapPrefab)
        .field("movingPlatformPrefabs", &ChapterConfig::movingPlatformPrefabs)
        .field("staticHazards", &ChapterConfig::staticHazards)
        .field("creatures", &ChapterConfig::creatures);
}
