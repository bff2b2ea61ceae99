#pragma once

#include "challenge/chapter_config.h"
#include "challenge/fittings.h"
#include "challenge/generator_settings.h"

namespace engine {
class Tilemap;
}

/// Builds a challenge level in place: it paints a path's platforms and furnishes them from the chapter's templates.
class LevelGenerator : public engine::Component {
public:
    /// A level's path, and what it was drawn from.
    struct Layout {
        int seed = 0;
        int chapterIndex = 0;
        PathGenerator::DifficultySettings difficulty;
        std::vector<PathNode> nodes;
    };

    static void describe(engine::Type<LevelGenerator>& type);
    /// The first in the scene, if any.
    static engine::Ref<LevelGenerator> find();
    /// The tiles that the node's platform fills.
    static engine::Rect platformOf(const PathNode& node);

    void Generate(int level, int chapterIndex, int seed);
    /// Replaces the level by one of this path. The config must last as long as the level.
    void Build(const ChapterConfig& config, Layout layout);
    void ClearAll();
    /// The level that stands now.
    const Layout& layout() const { return built; }

    void validate() const override;

private:
    void applyLook();
    void PaintTerrain(std::span<const PathNode> nodes);
    void PaintPlatform32(const PathNode& node);
    /// From `low` up to, but not including, `high`.
    void paint(engine::Cell low, engine::Cell high);
    void guardFloor(std::span<const PathNode> nodes);

    void PlacePrefabs(std::span<const PathNode> nodes);
    void PlacePressureDoor(const PathNode& node);
    void PlaceTimedDoor(const PathNode& node);
    void placeMovingPlatform(const PathNode& node, float gapStart);
    static void ConfigureMovingPlatform(engine::Object& platform, float halfRange);
    void PlaceHazard(const PathNode& node, float x, float y);
    /// Nothing for a missing template.
    engine::Ref<engine::Object> Spawn(const engine::Template* prefab, float x, float y);

    engine::Ref<engine::Tilemap> _terrain32, _terrain16, _decoration;
    std::vector<const ChapterConfig*> _chapterConfigs;
    const GeneratorSettings* _settings = nullptr;
    std::vector<engine::Ref<engine::Object>> _spawnedObjects;
    const ChapterConfig* _config = nullptr;

    engine::Ref<engine::Object> backdrop;
    Layout built;
    /// The platform that is being furnished.
    Site site;
};
