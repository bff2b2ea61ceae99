/*
 * Renders the running level into one still picture and draws a diagnostic layer over it.
 * pictureOfLevel first settles an area in world units; the scale, the camera's framing and the
 * Sketch's coordinates all derive from it, so that lines and labels land on what was rendered.
 * photograph borrows the main camera and the device's screen size, which the game goes on using,
 * and puts both back before the drawing starts. Each layer covers the ones before it: grid,
 * colliders, gizmos, then names.
 */
#include "playtest/level_picture.h"

#include "engine/base/device.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/physics.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "playtest/sketch.h"

namespace playtest {
namespace {

using engine::Color;
using engine::Rect;
using engine::Vec2;

constexpr float kPixelsPerUnit = 48;
constexpr float kLongestSide = 8192; // pixels
constexpr float kBorder = 1;         // units
constexpr int kBoldLinePeriod = 5;   // units

constexpr Color kPaper{0.24f, 0.28f, 0.38f, 1};
constexpr Color kFineLine{1, 1, 1, 0.1f};
constexpr Color kBoldLine{1, 1, 1, 0.3f};
constexpr Color kSolid{0.4f, 0.8f, 1, 1};
constexpr Color kTrigger{1, 0.6f, 1, 1};

/// The scene's map; in a level that is built as it starts, all that is solid; failing that, the view.
Rect levelArea() {
    Rect area = engine::assets().get<engine::ScenePlan>(engine::scenes().activeName()).area;
    // A width of zero marks a plan without a map. The area then starts as the camera's view and
    // can only grow, so the view stays in the picture even where the colliders cover less.
    // Triggers stretch it too.
    if (area.width == 0) {
        area = engine::Camera::main()->viewRect();
        for (const auto& outline : engine::physics().outlines())
            for (const Vec2 point : outline.points)
                area = Rect::between(glm::min(area.min(), point), glm::max(area.max(), point));
    }
    // Rounding outwards leaves whole units at the edges, which drawGrid relies on when it turns
    // the corners into cells. From -3.2 to 10.5 becomes -5 to 12.
    return Rect::between(glm::floor(area.min()) - kBorder, glm::ceil(area.max()) + kBorder);
}

/// Has the camera take in the whole area for one picture. Backdrops are left out, being made for a single screen.
host::Picture photograph(host::Offscreen& offscreen, const Rect& area, engine::Cell size) {
    engine::Camera& camera = *engine::Camera::main();
    const engine::Transform place = camera.object().local();
    // The orthographic size is half the height in view, hence the division.
    const float viewSize = std::exchange(camera.orthographicSize, area.height / 2);
    const Vec2 screenSize = std::exchange(engine::device().screenSize, size);
    camera.object().setXy(area.centre());
    camera.object().setAngle(0);

    engine::DrawList list;
    // This fills the list, so the paper colour is set and the backdrop and effects are emptied
    // only afterwards.
    engine::drawWorld(list);
    list.clearColor = kPaper;
    list.backdrop.clear();
    list.imageEffects.clear();
    host::Picture picture = offscreen.render(list, size);

    camera.object().setLocal(place);
    camera.orthographicSize = viewSize;
    engine::device().screenSize = screenSize;
    return picture;
}

void drawGrid(Sketch& sketch, const Rect& area) {
    const engine::Cell low(area.min());
    const engine::Cell high(area.max());
    // The remainder of a negative multiple is zero as well, so -5 gets a bold line just as 5 does.
    const auto shade = [](int unit) { return unit % kBoldLinePeriod == 0 ? kBoldLine : kFineLine; };
    for (int x = low.x + 1; x < high.x; ++x) {
        sketch.line({x, low.y}, {x, high.y}, shade(x));
        for (const float y : {area.y + kBorder / 2, area.max().y - kBorder / 2})
            sketch.label({x, y}, std::to_string(x));
    }
    for (int y = low.y + 1; y < high.y; ++y) {
        sketch.line({low.x, y}, {high.x, y}, shade(y));
        for (const float x : {area.x + kBorder / 2, area.max().x - kBorder / 2})
            sketch.label({x, y}, std::to_string(y));
    }
}

void drawColliders(Sketch& sketch) {
    // The remainder closes the outline: with four points, the last line runs from point 3 back to
    // point 0.
    for (const auto& [collider, points] : engine::physics().outlines())
        for (std::size_t i = 0; i < points.size(); ++i)
            sketch.line(points[i], points[(i + 1) % points.size()], collider->isTrigger() ? kTrigger : kSolid);
}

/// Names what a route can ask for: things with a collider whose name no other such thing has.
void drawNames(Sketch& sketch) {
    constexpr Vec2 kAbove{0, 0.7f};
    std::multimap<std::string, Vec2> named;
    for (const auto& object : engine::stage().all()) {
        // An object without a parent also answers for colliders further down in it, while a child
        // needs one of its own.
        const auto collider =
            object->parent() ? object->get<engine::Collider>() : object->getInChildren<engine::Collider>();
        if (collider && !collider.as<engine::TilemapCollider>()) named.emplace(object->name, object->xy());
    }
    // The multimap keeps duplicates, so a name held by two objects counts 2 and neither is
    // labelled.
    for (const auto& [name, place] : named)
        if (named.count(name) == 1) sketch.label(place + kAbove, name);
}

} // namespace

host::Picture pictureOfLevel(host::Offscreen& offscreen) {
    // levelArea and photograph both use the main camera without asking again.
    if (!engine::Camera::main()) throw std::runtime_error("a scene without a camera has no map");
    const Rect area = levelArea();
    // An area 100 units long keeps 48 pixels to the unit; one of 256 units drops to 32, which
    // makes its longer side 8192 pixels.
    const float scale = std::min(kPixelsPerUnit, kLongestSide / std::max(area.width, area.height));
    host::Picture picture = photograph(offscreen, area, area.size() * scale);

    Sketch sketch(picture, area);
    drawGrid(sketch, area);
    drawColliders(sketch);
    for (const auto& component : engine::stage().findAll<engine::Component>()) component->drawGizmos(sketch);
    drawNames(sketch);
    return picture;
}

} // namespace playtest
