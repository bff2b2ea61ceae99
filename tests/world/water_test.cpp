/*
 * Checks free-standing pools and a transfer that drains one into another. The fixture gives every
 * test a full upper pool, an empty lower one and a sluice between them, and the tests switch the
 * sluice and read both fills as time passes. The last test replaces that level with a scene of
 * faulty transfers and expects their errors.
 */
#include "core/game_manager.h"
#include "support/game_test.h"
#include "world/water/water_transfer.h"

namespace {

class WaterTest : public GameTest {
protected:
    WaterTest() {
        loadLevel(R"(
map: |
  C
  #
objects:
  - {template: water, name: upper, at: [10, 0], scale: [2, 4]}
  - {template: water, name: lower, at: [20, 0], scale: [2, 4], SimpleWaterArea: {_fillValue: 0}}
  - {name: spout}
  - name: sluice
    WaterTransfer:
      _transferTime: 1
      _backwardOnDeactivate: true
      _autoDeactivateWhenFinish: false
      _sources: {waterArea: upper, limit: 0.25, outputEffects: spout}
      _targets: {waterArea: lower, amount: 0.5}
)");
    }

    static float fill(const char* pool) { return component<SimpleWaterArea>(pool).FillValue(); }
    static WaterTransfer& sluice() { return component<WaterTransfer>("sluice"); }
};

TEST_F(WaterTest, DepthGrowsBelowTheSurfaceAndTheEdgesCountAsInside) {
    // The upper pool spans x 9 to 11 and y 0 to 4. The last point lies within the lower pool,
    // which is empty and so gives 0.
    const std::pair<engine::Vec2, float> cases[] = {{{10, 4.1}, 0},  {{10, 3.5}, 0.75}, {{9, 0}, 1},
                                                    {{11.01, 1}, 0}, {{10, -0.01}, 0},  {{20, 1}, 0}};
    for (const auto& [point, depth] : cases) EXPECT_FLOAT_EQ(GameManager::WaterManager()->IsInWater(point), depth);
    object("upper").destroy();
    step();
    EXPECT_EQ(GameManager::WaterManager()->IsInWater({10, 1}), 0);
}

TEST_F(WaterTest, ATransferMovesWaterAtEachPoolsRateAndRunsBackWhenSwitchedOff) {
    EXPECT_FALSE(object("spout").active());
    sluice().Activate(true);
    stepSeconds(0.5f);
    // In half a second the upper pool loses 0.5, while the lower one gains half its amount of 0.5,
    // which is 0.25.
    EXPECT_NEAR(fill("upper"), 0.5, 1e-3);
    EXPECT_NEAR(fill("lower"), 0.25, 1e-3);
    EXPECT_TRUE(object("spout").active());

    sluice().Activate(false);
    stepSeconds(1);
    EXPECT_NEAR(fill("upper"), 1, 0.02);
    EXPECT_NEAR(fill("lower"), 0, 0.02);
    EXPECT_FALSE(object("spout").active());
}

TEST_F(WaterTest, APauseLeavesATransferRunningUntilItsSourceIsAtItsLimit) {
    sluice().Activate(true);
    step(10);
    // Frames with no time passing move no water, and the transfer must not take that for its end.
    // Had it stopped here, the upper pool would be left above its limit of 0.25.
    engine::clock().setTimeScale(0);
    step(10);
    engine::clock().setTimeScale(1);
    EXPECT_TRUE(stepUntil([] { return !sluice().activated; }));
    EXPECT_NEAR(fill("upper"), 0.25, 1e-3);
}

TEST_F(WaterTest, ATransferWithNoTimeOrNoAmountIsRejected) {
    loadScene(R"(
objects:
  - {template: water, name: pool}
  - {WaterTransfer: {_transferTime: 0}}
  - {WaterTransfer: {_targets: {waterArea: pool, amount: 0}}}
)");
    // The errors are expected in the order in which the scene lists the transfers.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("positive _transferTime"),
                                                   testing::HasSubstr("positive amount")));
}

} // namespace
