/*
 * Builds the JSON that a run prints, from the Tally and from what the engine's shared state holds
 * at the moment of the call. So report has to be called while the game still exists, and before
 * another frame changes what it describes. Keys keep the order in which they are written here.
 * Places and preferences pass through plain, which keeps their floats short.
 */
#include "playtest/report.h"

#include "challenge/level_generator.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/storage/preferences.h"
#include "playtest/route/world.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/item.h"

#include <bit>
#include <numeric>

namespace playtest {
namespace {

using Json = nlohmann::ordered_json;

/// The number as it would be written, without the digits that widening a float adds.
Json plain(float number) {
    // JSON has no infinity.
    const std::string text = fmt::format("{}", number);
    // Widened directly, 0.1f would print as 0.10000000149011612. Its shortest text is 0.1, and
    // reading that back as a double keeps it so. Infinities and NaN stay text.
    return std::isfinite(number) ? Json(std::stod(text)) : Json(text);
}

Json catPlace() {
    // Without a cat the entry is null rather than absent, so the key can be relied on.
    if (!findCat()) return nullptr;
    return {{"x", plain(cat().xy().x)}, {"y", plain(cat().xy().y)}};
}

Json preferences() {
    // A default Json is null; this way a game without preferences still gives an empty object.
    Json all = Json::object();
    for (const auto& [key, entry] : engine::prefs().all()) {
        const float* number = std::get_if<float>(&entry);
        all[key] = number ? plain(*number) : std::visit([](const auto& value) { return Json(value); }, entry);
    }
    return all;
}

std::map<std::string, int> componentCounts() {
    std::map<std::string, int> counts;
    for (const auto& component : engine::stage().findAll<engine::Component>()) ++counts[component->type().name];
    return counts;
}

// Equal only when the same positions come in the same order, bit for bit: even 0 and -0 differ.
// Names, angles and everything else about the objects are left out.
std::string stateHash() {
    // FNV-1a, a coordinate at a time.
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const auto& object : engine::stage().all())
        for (int axis = 0; axis < 3; ++axis)
            hash = (hash ^ std::bit_cast<std::uint32_t>(object->position()[axis])) * 0x100000001b3;
    // Written as padded text because many JSON readers keep numbers as doubles, which are exact
    // only up to 2^53.
    return fmt::format("{:016x}", hash);
}

Json outOfView(const std::vector<OutOfView>& flights) {
    Json all = Json::array();
    for (const OutOfView& flight : flights)
        all.push_back({{"frame", flight.frame},
                       {"x", plain(flight.point.x)},
                       {"y", plain(flight.point.y)},
                       {"by", plain(flight.by)},
                       {"frames", flight.frames}});
    return all;
}

} // namespace

// Takes a copy, since sorting the tally's own list would lose the order of the frames. The p99 is
// an element of the sorted list, not an average of two: with 200 times the index is 199 * 99 / 100
// = 197, the third from the top.
Json timings(std::vector<double> times) {
    // A run without counted frames reports zeros, and the division and back() below have something
    // to work on.
    if (times.empty()) times.push_back(0);
    std::ranges::sort(times);
    const auto rounded = [](double milliseconds) { return std::round(milliseconds * 1e4) / 1e4; };
    return {{"mean", rounded(std::reduce(times.begin(), times.end()) / static_cast<double>(times.size()))},
            {"p99", rounded(times[(times.size() - 1) * 99 / 100])},
            {"max", rounded(times.back())}};
}

Json challengePath(const LevelGenerator::Layout& layout) {
    Json nodes = Json::array();
    for (const PathNode& node : layout.nodes) {
        nodes.push_back({{"x", plain(node.Position.x)},
                         {"y", plain(node.Position.y)},
                         {"width", plain(node.PlatformWidth)},
                         {"move", engine::nameOf(node.ConnectingMove)},
                         {"checkpoint", node.HasCheckpoint},
                         {"fish", node.HasFish},
                         {"hazard", node.HazardCount > 0},
                         {"creature", node.HasCreature}});
    }
    // The settings go out beside the nodes they belong to, so a path can be compared with its
    // limits without running the generator again.
    const PathGenerator::DifficultySettings& difficulty = layout.difficulty;
    const Json row{{"LevelWidth", plain(difficulty.LevelWidth)},
                   {"MaxGap", plain(difficulty.MaxGap)},
                   {"MaxHeightStep", plain(difficulty.MaxHeightStep)},
                   {"MinHazards", difficulty.MinHazards},
                   {"MaxHazards", difficulty.MaxHazards},
                   {"Weights", difficulty.Weights.ToArray()}};
    return {{"seed", layout.seed}, {"chapter", layout.chapterIndex}, {"row", row}, {"nodes", nodes}};
}

Json report(const Tally& tally) {
    Json all{{"scene", engine::scenes().activeName()},
             {"frames", tally.frames()},
             {"deaths", tally.deaths},
             {"cat", catPlace()},
             {"fish", Item::itemCollected},
             {"prefs", preferences()},
             {"events", tally.events},
             {"components", componentCounts()},
             {"state", stateHash()},
             {"landings_out_of_view", outOfView(tally.landings.blind())},
             {"hazards_out_of_view", outOfView(tally.landings.unseenHazards())},
             {"logic_ms", timings(tally.logicMilliseconds)}};
    // The key is there only when the scene has a generator, so a reader has to allow for its
    // absence.
    if (const auto generator = LevelGenerator::find()) all["path"] = challengePath(generator->layout());
    return all;
}

} // namespace playtest
