/*
 * Loads small levels that each hold one object with unworkable settings, and checks that the fault
 * is reported once while the cat can still run on past x 2.
 */
#include "support/game_test.h"

namespace {

using BrokenDataTest = GameTest;

TEST_F(BrokenDataTest, APieceThatCannotWorkIsReportedOnceAndTheLevelPlaysOn) {
    const char* const pieces[] = {
        "Spawner: {spawnObj: no-such-template, spawnTime: 0.1}",
        "CloudMaker: {spawnRange: [0, 0]}",
        "PortalParticleSpawner: {_spawnRate: 60}",
        "PlayerShip: {shootTime: 0.1}",
        "BoxCollider: {}, platform: {path: [[0, 0], [1, 0]], pointIndex: 100000000}",
    };
    int level = 0;
    for (const char* piece : pieces) {
        loadLevel(fmt::format("origin: [0, -1]\nmap: |\n  C..\n  ###\nobjects: [{{at: [9, 9], {}}}]", piece),
                  fmt::format("level2-{}", ++level));
        runTo(2);
        EXPECT_GE(cat().position().x, 2) << piece;
        // With a single matcher, ElementsAre fails on no error at all as well as on two.
        EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr(".yaml:"))) << piece;
    }
}

} // namespace
