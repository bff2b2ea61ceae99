/*
 * Turns a picture made of characters into changes to a scene plan. The constructor checks the text
 * and stores its rows bottom first; `carryOut` then looks up each filled cell's character in the
 * legend, and paints a tilemap, moves an object or creates one. Objects take their cells off the
 * map as they are put, so one that spans several cells is handled once.
 */
#include "engine/scene/level_map.h"

#include "engine/base/log.h"
#include "engine/scene/tilemap.h"

#include <sstream>

namespace engine {
namespace {

constexpr char kEmpty = '.';

Template& findTilemap(ScenePlan& scene, const Data& name) {
    Template& plan = findPlan(scene.objects, name);
    if (std::ranges::none_of(plan.parts, [](const Template::Part& part) { return part.type->id == typeid(Tilemap); }))
        name.fail(fmt::format("'{}' has no Tilemap to paint", name.text()));
    return plan;
}

} // namespace

LevelMap::LevelMap(Data picture, Vec2 lowerLeft, float cellUnits)
    : source(std::move(picture)), origin(lowerLeft), cellSize(cellUnits) {
    // Written as a negation so that a NaN size fails too. With cells of 0.5, an origin of (-3,
    // 1.5) is 6 cells left and 3 up, and passes.
    if (!(cellSize > 0) || glm::fract(origin / cellSize) != Vec2(0))
        source.fail("the origin must be a whole number of cells");
    std::istringstream lines(source.text());
    for (std::string line; std::getline(lines, line);) {
        std::ranges::replace(line, ' ', kEmpty);
        if (!rows.empty() && line.size() != rows.front().size())
            source.fail(fmt::format("row {} of the map is not as long as the first", rows.size() + 1));
        rows.insert(rows.begin(), line);
    }
    if (!rows.empty()) size = Cell(rows.front().size(), rows.size());
}

void LevelMap::carryOut(ScenePlan& scene, std::vector<Template>& created) {
    std::map<char, Template> parsed;
    const auto carryOutCell = [&](Cell cell, char sign) {
        const auto entry = scene.legend.find(sign);
        if (entry == scene.legend.end()) source.fail(fmt::format("'{}' is not in the legend", sign));
        const Data& meaning = entry->second;
        if (const Data tilemap = meaning["tiles"]) return paint(findTilemap(scene, tilemap), cell, scene.margin);
        if (const Data object = meaning["place"]) return put(findPlan(scene.objects, object), cell);
        if (!parsed.contains(sign)) parsed.emplace(sign, Template::parse(meaning));
        put(created.emplace_back(parsed.at(sign)), cell);
    };
    // A cell that fails is logged, and the rest are still carried out.
    for (int x = 0; x < size.x; ++x)
        for (int y = 0; y < size.y; ++y)
            if (const char sign = at({x, y}); sign != kEmpty) log::guarded([&] { carryOutCell({x, y}, sign); });
}

void LevelMap::paint(Template& tilemap, Cell cell, float margin) const {
    // Edge cells are repeated outwards to fill the margin: with a margin of 3 and cells of 2,
    // `beyond` is 2, so a cell at x = 0 paints x = -2 to 0.
    const int beyond = static_cast<int>(glm::ceil(margin / cellSize));
    const Cell from = cell - beyond * Cell(glm::equal(cell, Cell(0)));
    const Cell to = cell + beyond * Cell(glm::equal(cell, size - 1));
    tilemap.tileSize = cellSize;
    for (int y = from.y; y <= to.y; ++y)
        for (int x = from.x; x <= to.x; ++x) tilemap.tiles.push_back(Cell(x, y) + Cell(glm::round(origin / cellSize)));
}

Cell LevelMap::claim(Cell from, Template::Span span) {
    const char sign = at(from);
    Cell count(1);
    const auto rowMatches = [&](int y) {
        for (int x = 0; x < count.x; ++x)
            if (at({from.x + x, y}) != sign) return false;
        return true;
    };
    // Grows to the right first, then upwards by whole matching rows: above a run of 3, a matching
    // row of only 2 is left for another object.
    while (span != Template::Span::Cell && from.x + count.x < size.x && at({from.x + count.x, from.y}) == sign)
        ++count.x;
    while (span == Template::Span::Area && from.y + count.y < size.y && rowMatches(from.y + count.y)) ++count.y;
    for (int y = 0; y < count.y; ++y)
        for (int x = 0; x < count.x; ++x) at(from + Cell(x, y)) = kEmpty;
    return count;
}

void LevelMap::put(Template& plan, Cell cell) {
    const Vec2 covered = Vec2(claim(cell, plan.span)) * cellSize;
    // Cell 3 with 4 cells claimed across, an origin of 0 and a cell size of 1 adds 3 + 2 = 5 to x,
    // the middle of the covered lower edge.
    plan.transform.position += Vec3(origin + Vec2(cell) * cellSize + Vec2(covered.x / 2, 0), 0);
    if (plan.span != Template::Span::Cell) plan.transform.scale.x *= covered.x;
    if (plan.span == Template::Span::Area) plan.transform.scale.y *= covered.y;
}

} // namespace engine
