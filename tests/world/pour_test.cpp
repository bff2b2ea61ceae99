#include "core/level_manager.h"
#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"
#include "world/water/pour.h"
#include "world/water/simple_water.h"
#include "world/water/water_transfer.h"

namespace {

class PourTest : public GameTest {
protected:
    /// Where the stream's picture ends, and where its splash stands, less the surface of the pool that it fills.
    static std::pair<float, float> missesBy(const char* gargoyle, const char* pool) {
        const engine::Object& stream = *engine::stage().findAny(std::string(gargoyle) + "/stream");
        const float surface = component<SimpleWaterArea>(pool).SurfacePos();
        const float end = stream.find("fall")->get<engine::SpriteRenderer>()->bounds().y;
        return {end - surface, stream.find("splash")->position().y - surface};
    }
};

TEST_F(PourTest, EachStreamMeetsThePoolItFillsAsItRisesAndFalls) {
    LevelManager::ChangeScene("level2-6");
    step(5);
    // The lever sends the near pool into the far one, and back again.
    for (const auto& [on, gargoyle, pool] :
         {std::tuple(true, "far-gargoyle", "far-pool"), std::tuple(false, "near-gargoyle", "near-pool")}) {
        component<WaterTransfer>("first-sluice").Activate(on);
        for (int look = 0; look < 5; ++look) {
            stepSeconds(0.6f);
            SCOPED_TRACE(fmt::format("{} at {} s, filled to {}", gargoyle, 0.6f * (look + 1),
                                     component<SimpleWaterArea>(pool).FillValue()));
            ASSERT_TRUE(engine::stage().findAny(std::string(gargoyle) + "/stream")->active());
            const auto [end, splash] = missesBy(gargoyle, pool);
            EXPECT_NEAR(end, 0, 0.05f);
            EXPECT_NEAR(splash, 0, 0.01f);
        }
    }
}

} // namespace
