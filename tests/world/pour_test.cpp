#include "core/game_manager.h"
#include "core/level_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "engine/physics/physics.h"
#include "support/game_test.h"
#include "world/tags.h"
#include "world/water/pour.h"
#include "world/water/simple_water.h"
#include "world/water/water_transfer.h"

namespace {

using engine::Vec2;

/// Water, or something solid such as the ground, a hatch under a pool or a box, but not a shelf.
bool stopsAStream(Vec2 point) {
    const auto solid = engine::physics().overlapPoint(point);
    if (solid && !solid->isTrigger() && solid->object().tag != tags::kPlatform) return true;
    return GameManager::WaterManager()->IsInWater(point) > 0;
}

class PourTest : public GameTest {};

TEST_F(PourTest, EveryStreamReachesTheWaterOrTheGroundBelowItAsThePoolsRiseAndFall) {
    int seen = 0;
    for (int level = 1; level <= LevelManager::chapterLastLevel[1]; ++level) {
        LevelManager::ChangeScene(fmt::format("level2-{}", level));
        step(5);
        // The pools are filled by hand here, and every stream shown.
        for (const auto& sluice : engine::stage().findAll<WaterTransfer>()) sluice->setEnabled(false);
        const auto streams = engine::stage().findAll<Pour>();
        for (const auto& stream : streams) stream->object().setActive(true);

        for (const float fill : {0.f, 0.3f, 0.6f, 0.9f, 1.f}) {
            for (const auto& pool : engine::stage().findAll<SimpleWaterArea>()) pool->SetFill(fill);
            step();
            for (const auto& stream : streams) {
                const engine::Object& splash = *stream->object().find("splash");
                const float end = stream->object().find("fall")->get<engine::SpriteRenderer>()->bounds().y;
                SCOPED_TRACE(
                    fmt::format("level2-{} {} filled to {}, ending at {}", level, stream->object().path(), fill, end));
                // The stream's foot, at the height of its mouth.
                const Vec2 overFoot = stream->xy() + Vec2(Pour::kFootX * stream->object().world().scale.x, 0);
                if (stopsAStream(overFoot)) {
                    EXPECT_FALSE(splash.active()) << "a splash under water";
                    continue;
                }
                EXPECT_TRUE(splash.active());
                const Vec2 splashing = splash.xy();
                EXPECT_TRUE(stopsAStream(splashing - Vec2(0, 0.05f)) && !stopsAStream(splashing + Vec2(0, 0.05f)))
                    << "splashing at " << splashing.y;
                // Water that rises over the spout's curve hides the rest.
                if (stream->position().y - end > Pour::kShortest + 0.01f) {
                    EXPECT_NEAR(end, splashing.y, 0.01f);
                }
                ++seen;
            }
        }
    }
    EXPECT_GT(seen, 0);
}

} // namespace
