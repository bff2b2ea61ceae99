#pragma once

#include "engine/data/type.h"

namespace engine {
struct Template;
struct TileSet;
} // namespace engine

class ChapterSetting;

/// What a chapter's challenge levels are made of. Whatever has no template is left out.
struct ChapterConfig {
    using Prefab = const engine::Template*;

    static void describe(engine::Type<ChapterConfig>& type);

    /// For its cat tuning.
    const ChapterSetting* chapterSetting = nullptr;
    /// The first is painted everywhere.
    std::vector<const engine::TileSet*> terrainTiles32;
    Prefab backdropPrefab = nullptr;
    /// One unit long; it is stretched over the whole floor, from which there is no way back up.
    Prefab floorHazardPrefab = nullptr;

    Prefab playerSpawnPrefab = nullptr;
    Prefab endPointPrefab = nullptr;
    Prefab checkpointPrefab = nullptr;
    Prefab fishPrefab = nullptr;
    Prefab attachBlockPrefab = nullptr;
    Prefab pressurePlatePrefab = nullptr;
    Prefab lockDoorPrefab = nullptr;
    Prefab timeBlockPrefab = nullptr;
    Prefab timedLockDoorPrefab = nullptr;
    Prefab autoCycleTrapPrefab = nullptr;
    std::vector<Prefab> movingPlatformPrefabs;
    std::vector<Prefab> staticHazards;
    std::vector<Prefab> creatures;
};
