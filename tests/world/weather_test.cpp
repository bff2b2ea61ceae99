/*
 * Checks that rain and other weather particles appear only in the open air, and behind speech
 * boxes. weather() finds the active systems of the current scene, so it is called afresh after
 * each scene change. The level test wraps each system's own showsAt to record the points it
 * accepts, then compares them with shelterAt, which works out shelter separately from tiles, back
 * walls and water.
 */
#include "core/game_manager.h"
#include "core/level_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/particles.h"
#include "engine/graphics/tilemap_renderer.h"
#include "engine/scene/tilemap.h"
#include "story/story_manager.h"
#include "support/game_test.h"
#include "world/scenery/open_air.h"
#include "world/water/water_manager_interface.h"

namespace {

using engine::ParticleSystem;
using engine::Vec2;

std::vector<engine::Ref<ParticleSystem>> weather() {
    std::vector<engine::Ref<ParticleSystem>> found;
    for (const auto& system : engine::stage().findAll<ParticleSystem>())
        if (system->space == ParticleSystem::Space::Weather && system->object().active()) found.push_back(system);
    return found;
}

/// Why weather must not show there, or "" for the open air. Worked out from the level afresh, tile by tile.
std::string shelterAt(Vec2 point) {
    for (const auto& tiles : engine::stage().findAll<engine::Tilemap>()) {
        // Tilemaps without a renderer are not seen, so they give no shelter.
        if (!tiles->object().get<engine::TilemapRenderer>()) continue;
        const engine::Cell cell = tiles->cellAt(point);
        // Climbs from the point's own cell until a cell's lower edge is more than kRoofReach above
        // the point. A tile in the first cell means the point is inside the ground, and one higher
        // up is a roof.
        for (int y = cell.y; y < tiles->high().y && tiles->rectOf({cell.x, y}).y - point.y <= OpenAir::kRoofReach; ++y)
            if (tiles->has({cell.x, y})) return y == cell.y ? "in the ground" : "under a roof";
    }
    for (const auto& wall : engine::stage().findAll<BackWall>())
        if (wall->area().contains(point)) return "before a back wall";
    if (GameManager::WaterManager()->IsInWater(point) > 0) return "in the water";
    return "";
}

class WeatherTest : public GameTest {};

TEST_F(WeatherTest, AParticleIsDrawnOnlyWhereItsSystemSaysItShows) {
    LevelManager::ChangeScene("level1-1");
    step(5);
    const engine::Rect view = engine::Camera::main()->viewRect();
    for (const bool shows : {true, false}) {
        // A fresh mesh for each pass, or vertices from the first would hide that the second drew
        // none.
        engine::Mesh mesh;
        for (const auto& system : weather()) {
            system->showsAt = [shows](Vec2) { return shows; };
            system->draw(mesh, view);
        }
        EXPECT_EQ(mesh.vertices().empty(), !shows);
    }
}

TEST_F(WeatherTest, FallsOnlyInTheOpenAirOfEveryLevel) {
    for (int chapter = 1; chapter <= LevelManager::kChapters; ++chapter) {
        for (int level = 1; level <= LevelManager::chapterLastLevel[chapter - 1]; ++level) {
            const std::string name = fmt::format("level{}-{}", chapter, level);
            SCOPED_TRACE(name);
            LevelManager::ChangeScene(name);
            step(5);

            // Every point at which a particle is drawn, as the view looks over the whole level.
            std::vector<Vec2> drawn;
            for (const auto& system : weather()) {
                ASSERT_TRUE(system->showsAt) << system->object().path();
                // The capture copies the system's own check before the assignment replaces it.
                // Returning false keeps the particle out of the drawing once its point is noted.
                // The wrapper refers to `drawn`, so it may run only within this pass of the loop.
                system->showsAt = [shows = system->showsAt, &drawn](Vec2 point) {
                    if (shows(point)) drawn.push_back(point);
                    return false;
                };
            }
            const auto& ground = *engine::stage().findAny("ground")->get<engine::Tilemap>();
            // high() is one past the last cell, hence the 1 taken off.
            const engine::Rect bounds =
                engine::Rect::between(ground.rectOf(ground.low()).min(), ground.rectOf(ground.high() - 1).max());
            engine::Object& camera = engine::Camera::main()->object();
            // The steps of 10 and 6 must not exceed the size of the view, or strips of the level
            // would go unchecked.
            for (float x = bounds.x; x <= bounds.max().x; x += 10)
                for (float y = bounds.y; y <= bounds.max().y; y += 6) {
                    camera.setXy({x, y});
                    engine::DrawList list;
                    running->draw(list);
                }

            // Without this, a level that draws no weather would pass the shelter check with
            // nothing to look at.
            EXPECT_FALSE(drawn.empty()) << "no weather anywhere";
            // Counts the failures so that a level reports at most its first three points.
            int sheltered = 0;
            for (const Vec2 point : drawn)
                if (const std::string why = shelterAt(point); !why.empty() && ++sheltered <= 3)
                    ADD_FAILURE() << "weather at " << point.x << ", " << point.y << ", " << why;
        }
    }
}

TEST_F(WeatherTest, ASpeechBoxLiesInFrontOfTheWeather) {
    LevelManager::ChangeScene("level1-12");
    step(5);
    runTo(6.25f);
    tap(engine::Button::Active);
    ASSERT_TRUE(stepUntil([] { return engine::stage().findAny("speech-box/bubble") != nullptr; }));
    // Nearer is drawn later; the villager who speaks stands behind the path.
    const float box = engine::stage().findAny("speech-box/bubble")->position().z;
    // A smaller z is nearer to the camera, so the box must have the smaller one.
    for (const auto& system : weather()) EXPECT_LT(box, system->position().z) << system->object().path();
}

} // namespace
