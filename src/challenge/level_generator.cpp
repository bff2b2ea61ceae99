/*
 * Turns a path into a playable level inside the current scene. Generate draws a path and hands it
 * to Build, which clears the old level, stores the new layout, changes the look if the config is
 * another one, paints the ground and then furnishes each platform. Spawn creates the furnishings,
 * fits them to the shared site and lists them for the next ClearAll. The site must therefore be
 * set before a platform's first Spawn. The backdrop is kept outside that list, so it outlives
 * rebuilds with the same config.
 */
#include "challenge/level_generator.h"

#include "engine/base/dice.h"
#include "engine/graphics/tilemap_renderer.h"
#include "engine/scene/stage.h"
#include "world/cat/player_platformer_controller.h"
#include "world/platforms/move_block.h"
#include "world/switches/pressure_plate.h"

using engine::Cell;
using engine::Rect;
using engine::Vec2;

namespace {

// In tiles.
constexpr int kPlatformDepth = 3;
constexpr int kWallHeight = 12;
/// The wall and the floor are thick enough that no screen shows their far sides.
constexpr int kBedrock = 12;

// In units.
constexpr float kFloorOverhang = 7;
constexpr float kDeathDepth = 10;
constexpr float kStartInset = 1;
/// From the ground to her origin.
constexpr float kCatStandingHeight = 0.17f;
constexpr float kFishHeight = 1.5f;
constexpr float kPlateInset = 0.5f;
constexpr float kDoorInset = 3;
constexpr float kTimedDoorInset = 3.5f;
constexpr float kMovingPlatformHeight = 0.5f;
constexpr float kMovingPlatformRange = 0.4f; // of its gap, each way

/// A half goes to the even neighbour.
int cellOf(float value) {
    return static_cast<int>(std::lrint(value));
}

/// Where the floor's surface ends. It lies one unit under the surface of the lowest platform, wherever that is.
Cell floorEnd(std::span<const PathNode> nodes) {
    // The nodes must not be empty. With the lowest at -2.6 its surface is painted at -2 and the
    // floor's at -3; a path that ends at 40.2 gets a floor up to 48.
    const PathNode lowest = std::ranges::min(nodes, {}, [](const PathNode& node) { return node.Position.y; });
    return {std::ceil(nodes.back().rightEnd() + kFloorOverhang), std::min(cellOf(lowest.Position.y), 0)};
}

// This draws from the engine's dice and not from the path's SeededGenerator, so the seed alone
// doesn't settle which template is picked. An empty list gives null, which Spawn accepts.
ChapterConfig::Prefab anyOf(std::span<const ChapterConfig::Prefab> prefabs) {
    return prefabs.empty() ? nullptr : prefabs[engine::random().index(prefabs.size())];
}

} // namespace

void LevelGenerator::describe(engine::Type<LevelGenerator>& type) {
    type.field("_terrain32", &LevelGenerator::_terrain32)
        .field("_terrain16", &LevelGenerator::_terrain16)
        .field("_decoration", &LevelGenerator::_decoration)
        .field("_chapterConfigs", &LevelGenerator::_chapterConfigs)
        .field("_settings", &LevelGenerator::_settings);
}

void LevelGenerator::validate() const {
    // The other two tilemaps may be missing, as ClearAll tests each.
    if (!_terrain32 || !_settings || _chapterConfigs.empty() || std::ranges::count(_chapterConfigs, nullptr) > 0)
        throw std::runtime_error("a level generator needs its _terrain32, _settings and _chapterConfigs");
}

engine::Ref<LevelGenerator> LevelGenerator::find() {
    const auto all = engine::stage().findAll<LevelGenerator>();
    return all.empty() ? nullptr : all.front();
}

Rect LevelGenerator::platformOf(const PathNode& node) {
    const Cell surface(cellOf(node.Position.x), cellOf(node.Position.y) + 1);
    // Position (6.4, 0.6) with width 2.7 fills columns 6 to 8 and rows -1 to 1, and its surface is
    // at 2. The left end and the width are rounded separately, so the painted right end can differ
    // from the rounded rightEnd. A width that rounds to 0 still gets one column.
    return Rect::between(surface - Cell(0, kPlatformDepth), surface + Cell(std::max(cellOf(node.PlatformWidth), 1), 0));
}

void LevelGenerator::Generate(int level, int chapterIndex, int seed) {
    const PathGenerator::DifficultySettings difficulty = _settings->ToPathDifficulty(level, chapterIndex);
    // The clamp only chooses the config. The path, its difficulty and the stored layout take the
    // chapter index as it was given.
    Build(*_chapterConfigs[std::clamp(chapterIndex, 0, static_cast<int>(_chapterConfigs.size()) - 1)],
          {seed, chapterIndex, difficulty,
           PathGenerator().Generate(ChapterConstraints::ForChapter(chapterIndex), difficulty, seed)});
}

void LevelGenerator::Build(const ChapterConfig& config, Layout layout) {
    ClearAll();
    // The steps below read the nodes through spans into this member, so the layout must be in
    // place first and stay unchanged until they are done.
    built = std::move(layout);
    // The new config is stored before applyLook reads it. Rebuilding with the same one keeps the
    // backdrop and tile set.
    if (std::exchange(_config, &config) != &config) applyLook();
    PaintTerrain(built.nodes);
    guardFloor(built.nodes);
    PlacePrefabs(built.nodes);
}

void LevelGenerator::ClearAll() {
    for (const auto& tilemap : {_terrain32, _terrain16, _decoration})
        if (tilemap) tilemap->clear();
    // The list is emptied in the same step, so no object is destroyed twice. One that has gone
    // since it was spawned is skipped.
    for (const auto& spawned : std::exchange(_spawnedObjects, {}))
        if (spawned) spawned->destroy();
}

void LevelGenerator::applyLook() {
    if (backdrop) backdrop->destroy();
    if (_config->backdropPrefab) backdrop = engine::stage().instantiate(*_config->backdropPrefab);
    if (const auto renderer = _terrain32->get<engine::TilemapRenderer>(); renderer && !_config->terrainTiles32.empty())
        renderer->setTileSet(_config->terrainTiles32.front());
}

// Terrain

void LevelGenerator::PaintTerrain(std::span<const PathNode> nodes) {
    // A chapter without tiles gets no painted ground at all, while its objects are still placed.
    if (_config->terrainTiles32.empty()) return;
    for (const PathNode& node : nodes) PaintPlatform32(node);

    const Cell floor = floorEnd(nodes);
    // Wall and floor share this lower left corner. For a floor that ends at (48, -3), the wall
    // fills columns -12 to -1 and rows -15 to 11, and the floor fills columns -12 to 47 and rows
    // -15 to -4. Painting the overlap twice changes nothing.
    const Cell corner(-kBedrock, floor.y - kBedrock);
    paint(corner, {0, kWallHeight});
    paint(corner, floor);
}

void LevelGenerator::PaintPlatform32(const PathNode& node) {
    const Rect platform = platformOf(node);
    paint(platform.min(), platform.max());
}

void LevelGenerator::paint(Cell low, Cell high) {
    for (int y = low.y; y < high.y; ++y)
        for (int x = low.x; x < high.x; ++x) _terrain32->set({x, y}, true);
}

void LevelGenerator::guardFloor(std::span<const PathNode> nodes) {
    const Vec2 end = floorEnd(nodes);
    // Centred at half the floor's length and stretched by all of it, a template one unit wide
    // reaches from 0 to the floor's end.
    if (const auto hazard = Spawn(_config->floorHazardPrefab, end.x / 2, end.y)) hazard->setLocalScale({end.x, 1});
    // The height follows the floor, since paths may lead far down: a floor at -3 gives -13.
    if (const auto& cat = PlayerPlatformerController::_instance) cat->deadHeight = end.y - kDeathDepth;
}

// Objects

void LevelGenerator::PlacePrefabs(std::span<const PathNode> nodes) {
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        const PathNode& node = nodes[i];
        // The first platform has none before it and stands in for its own predecessor, which makes
        // both rectangles of its site equal.
        const PathNode& previous = nodes[i > 0 ? i - 1 : 0];
        site = {platformOf(previous), platformOf(node), i};
        const float centre = node.Position.x + node.PlatformWidth / 2;
        const float surface = node.Position.y + 1;

        if (node.IsStart) {
            const float x = node.Position.x + kStartInset;
            Spawn(_config->playerSpawnPrefab, x, surface);
            // ClearAll doesn't move a cat that is already in the scene, so she is put on the new
            // start here.
            if (const auto& cat = PlayerPlatformerController::_instance)
                cat->object().setPosition({x, surface + kCatStandingHeight, 0});
        }
        if (node.IsEnd) Spawn(_config->endPointPrefab, centre, surface);
        if (node.HasCheckpoint) Spawn(_config->checkpointPrefab, centre, surface);
        if (node.HasFish) Spawn(_config->fishPrefab, centre, surface + kFishHeight);
        if (node.HasAttachBlock)
            Spawn(_config->attachBlockPrefab, node.AttachBlockPosition.x, node.AttachBlockPosition.y);
        if (node.HasPressureDoor) PlacePressureDoor(node);
        if (node.HasTimedDoor) PlaceTimedDoor(node);
        if (node.HasMovingPlatform) placeMovingPlatform(node, previous.rightEnd());
        if (node.HasAutoCycleTrap) Spawn(_config->autoCycleTrapPrefab, centre, surface);
        if (node.HazardCount > 0) PlaceHazard(node, centre, surface);
    }
}

void LevelGenerator::PlacePressureDoor(const PathNode& node) {
    // Both or neither: a door without its plate would have nothing to open it, and the code below
    // uses both without a test.
    if (!_config->pressurePlatePrefab || !_config->lockDoorPrefab) return;
    const auto plate = Spawn(_config->pressurePlatePrefab, node.Position.x + kPlateInset, node.Position.y + 1);
    const auto door = Spawn(_config->lockDoorPrefab, node.Position.x + kDoorInset, node.Position.y + 1);
    if (const auto pressurePlate = plate->get<PressurePlate>()) pressurePlate->SetTarget(door);
}

void LevelGenerator::PlaceTimedDoor(const PathNode& node) {
    if (!_config->timeBlockPrefab || !_config->timedLockDoorPrefab) return;
    // No target is set here, because a TimedDoor looks for the nearest timed plate itself when it
    // starts.
    Spawn(_config->timeBlockPrefab, node.Position.x + kPlateInset, node.Position.y + 1);
    Spawn(_config->timedLockDoorPrefab, node.Position.x + kTimedDoorInset, node.Position.y + 1);
}

void LevelGenerator::placeMovingPlatform(const PathNode& node, float gapStart) {
    const Vec2 end = node.Position;
    // It starts in the middle of the gap and swings 0.4 of the gap each way. In a gap of 5 that is
    // 2 to each side, so its origin stops 0.5 short of either platform.
    if (const auto platform =
            Spawn(anyOf(_config->movingPlatformPrefabs), (gapStart + end.x) / 2, end.y + kMovingPlatformHeight))
        ConfigureMovingPlatform(*platform, (end.x - gapStart) * kMovingPlatformRange);
}

void LevelGenerator::ConfigureMovingPlatform(engine::Object& platform, float halfRange) {
    const auto block = platform.get<MoveBlock>();
    // The two end points are written by index, so a block with fewer is left as its template has
    // it.
    if (!block || block->childPoint.size() < 2) return;
    block->childPoint[0]->setLocalPosition({-halfRange, 0, 0});
    block->childPoint[1]->setLocalPosition({halfRange, 0, 0});
}

void LevelGenerator::PlaceHazard(const PathNode& node, float x, float y) {
    // A creature needs a chapter that has some; otherwise a static hazard takes its place.
    Spawn(anyOf(node.HasCreature && !_config->creatures.empty() ? _config->creatures : _config->staticHazards), x, y);
}

engine::Ref<engine::Object> LevelGenerator::Spawn(const engine::Template* prefab, float x, float y) {
    if (!prefab) return nullptr;
    // Monsters take their bearings as they wake, so the fitting comes first.
    engine::Template asleep = *prefab;
    // Only the copy is put to sleep, as the chapter's template serves later spawns too.
    asleep.active = false;
    const auto spawned = engine::stage().instantiate(asleep, {x, y, prefab->transform.position.z});
    for (const auto& fitting : spawned->getAll<IFitting>()) fitting->fit(site);
    // Takes the template's own flag, so that one meant to be inactive stays so.
    spawned->setActive(prefab->active);
    return _spawnedObjects.emplace_back(spawned);
}
