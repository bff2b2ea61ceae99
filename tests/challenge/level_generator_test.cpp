/*
 * Checks what the level generator builds from a path, by reading the painted tiles and by having
 * the cat or the bot play it in the real challenge scene. Most tests keep one order:
 * `enterChapter` loads the scene and copies its config, `build` turns a few path nodes into a
 * level from that copy, and then the test places the cat by hand or calls `win`. Levels start at x
 * = 0 and run to the right, so the expected tiles and positions follow from the node numbers.
 */
#include "challenge/challenge_test.h"
#include "engine/scene/tilemap.h"
#include "world/blocks/attach_block.h"
#include "world/platforms/move_block.h"
#include "world/switches/door_lock.h"

namespace {

using engine::Button;
using engine::Vec2;

class LevelGeneratorTest : public ChallengeTest {
protected:
    /// Enters a chapter's day, and takes a copy of its config for the test to change.
    void enterChapter(int index) {
        // Goes out to chapter select first, so the challenge scene is entered from elsewhere even
        // when a loop calls this twice in a row. Index 0 gives 2 January, which plays chapter 1.
        LevelManager::ToLevelView();
        step();
        enter(2 + index);
        config = *manager().GetConfig();
    }

    /// Builds these platforms after a start that ends at x = 3.
    void build(std::vector<PathNode> nodes) {
        // The start goes in before the end is marked, so with an empty list the start would be the
        // end as well.
        nodes.insert(nodes.begin(), {.PlatformWidth = 3, .IsStart = true});
        nodes.back().IsEnd = true;
        generator().Build(config, {.nodes = nodes});
        step(5);
    }

    void putCat(Vec2 feet) {
        // The object's origin lies 0.17 above her feet. A platform at y = 0 is walked on at y = 1,
        // the top of tile row 0, so tests put her there.
        cat().object().setXy(feet + Vec2(0, 0.17f));
        step(5);
    }

    static bool tile(int x, int y) { return component<engine::Tilemap>("ground").has({x, y}); }
    // Looks at the first door found and no other, and needs at least one in the level.
    static bool doorOpen() { return engine::stage().findAll<doorLock>().front()->isOpen(); }

    // A copy, so edits stay out of the manager's own config. `enterChapter` overwrites it, so they
    // have to come after that call.
    ChapterConfig config;
};

TEST_F(LevelGeneratorTest, PaintsWholeTilesWithHalvesGoingToTheEvenOne) {
    enterChapter(0);
    // The position (6.5, 5.5) rounds to (6, 6). Widths of 1.5 and 2.5 both become 2, and 3.5
    // becomes 4. A width of 0.2 would round to 0 but still gets one column. The platform is three
    // rows thick, here rows 4 to 6.
    for (const auto& [width, columns] : {std::pair{1.5f, 2}, {2.5f, 2}, {3.4f, 3}, {3.5f, 4}, {0.2f, 1}}) {
        build({{.Position = {6.5f, 5.5f}, .PlatformWidth = width}});
        for (int x = 5; x <= 11; ++x)
            for (int y = 3; y <= 7; ++y)
                EXPECT_EQ(tile(x, y), x >= 6 && x < 6 + columns && y >= 4 && y <= 6) << width << ": " << x << " " << y;
    }
    // The floor ends at the first whole number that is 7 past the last platform.
    EXPECT_TRUE(tile(13, -1) && !tile(14, -1) && !tile(13, 0));
    // Column -1, left of the start, is filled up to row 11, five above the platform's top row.
    EXPECT_TRUE(tile(-1, 11) && !tile(-1, 12));
}

TEST_F(LevelGeneratorTest, LeavesNothingOfTheLevelBefore) {
    enterChapter(0);
    const auto census = [this] {
        generator().Generate(1, 0, 7);
        step(2);
        return std::pair(engine::stage().findAll<Footing>().size() + engine::stage().findAll<AttachBlock>().size(),
                         component<engine::Tilemap>("ground").high());
    };
    const auto fresh = census();
    // No frame passes before `census` builds the next level, so clearing must also work on objects
    // made in the same frame.
    generator().Generate(5, 0, 8);
    EXPECT_EQ(census(), fresh);
}

TEST_F(LevelGeneratorTest, APathThatDipsTakesTheFloorAndTheDeathHeightDownWithIt) {
    enterChapter(0);
    std::vector<PathNode> stairs;
    for (float i = 1; i <= 5; ++i) stairs.push_back({.Position = {4 * i, -2.9f * i}, .PlatformWidth = 3});
    // Set before `build` puts the start in front, so this is the fourth stair, at x = 16.
    stairs[3].HasFish = true;
    build(stairs);
    // Column 19 is the gap between the fourth stair, which ends at 19, and the fifth, which begins
    // at 20.
    EXPECT_TRUE(tile(19, -15) && !tile(19, -14) && tile(-1, -20));
    win();
    EXPECT_EQ(manager().FishThisRun(), 1);
}

TEST_F(LevelGeneratorTest, EveryFallCostsALife) {
    enterChapter(0);
    // The first pit, the floor's very end, and beyond it.
    for (const float x : {3.5f, 106.9f, 108.f}) {
        // The last platform ends at 97 + 3 = 100, so the floor ends at 107: 106.9 is still over
        // it, 108 is not. Each round builds anew because the death before it changed the scene.
        build({{.Position = {4, -4}, .PlatformWidth = 3}, {.Position = {97, 0}, .PlatformWidth = 3}});
        putCat({x, 1});
        EXPECT_TRUE(stepUntil([] { return cat().isDead; })) << x;
        nextScene();
    }
    EXPECT_EQ(manager().Lives(), 0);
}

TEST_F(LevelGeneratorTest, EveryHazardKillsAndCanBePassedOnTheNarrowestPlatform) {
    for (int chapter = 0; chapter < LevelManager::kChapters; ++chapter) {
        enterChapter(chapter);
        // Collected before the loop, since each round reloads `config` and cuts it down to a
        // single hazard.
        auto hazards = config.staticHazards;
        hazards.insert(hazards.end(), config.creatures.begin(), config.creatures.end());
        for (const engine::Template* hazard : hazards) {
            SCOPED_TRACE(fmt::format("{} in chapter {}", hazard->source.where(), chapter + 1));
            enterChapter(chapter);
            // With no creatures, a creature's spot gets a static hazard.
            config.creatures.clear();
            config.staticHazards = {hazard};
            // Between the widest plain gaps, and with its unrounded centre well off the painted one.
            const float gap = chapter == 2 ? 6 : 3;
            // With a gap of 3 the first platform is painted from 6 to 8, which leaves 3 tiles on
            // both sides. Its painted centre is 7, while the unrounded numbers give 6.4 + 1.2 =
            // 7.6.
            const std::vector<PathNode> path{
                {.Position = {3.4f + gap, 0.4f}, .PlatformWidth = 2.4f, .HazardCount = 1, .HasCreature = true},
                {.Position = {5 + 2 * gap, 0}, .PlatformWidth = 2}};
            build(path);
            win();
            EXPECT_EQ(manager().CurrentLevel(), 2);

            // A seed grows only once she has been over it.
            build(path);
            // Onto the painted centre, back to the start, and onto the centre again. The wait may
            // run out without a death, so its result is dropped and the check comes after the
            // loop.
            for (const float x : {4 + gap, 1.f, 4 + gap}) {
                if (!cat().isDead) putCat({x, 1});
                std::ignore = stepUntil([] { return cat().isDead; }, 4);
            }
            EXPECT_TRUE(cat().isDead);
        }
    }
}

TEST_F(LevelGeneratorTest, TheWorstRoundingOfEveryMoveCanBeCrossed) {
    for (int chapter = 0; chapter < LevelManager::kChapters; ++chapter) {
        const ChapterConstraints jump = ChapterConstraints::ForChapter(chapter);
        // At least 3.1 above her highest jump, so a jump alone cannot climb it.
        const float wall = std::ceil(jump.MaxJumpHeight + 3.1f);
        // The start ends at x = 3, so the first and third moves have no gap, the second has one of
        // 3, and the fourth is 4 wider than her longest jump.
        const std::vector<PathNode> moves{
            {.Position = {3, wall}, .HasAttachBlock = true},
            {.Position = {6, wall}, .HasAttachBlock = true},
            {.Position = {3, 1}, .HasAttachBlock = true},
            {.Position = {3 + jump.MaxHorizontalJump + 4, 0}, .HasAttachBlock = true},
            {.Position = {9, 0}, .HasPressureDoor = true},
            {.Position = {10, 0}, .HasTimedDoor = true, .HazardCount = 1},
        };
        for (PathNode move : moves) {
            SCOPED_TRACE(fmt::format("to ({}, {}) in chapter {}", move.Position.x, move.Position.y, chapter + 1));
            enterChapter(chapter);
            move.PlatformWidth = 3;
            build({move, {.Position = move.Position + Vec2(4, 0), .PlatformWidth = 2}});
            win();
            EXPECT_EQ(manager().CurrentLevel(), 2);
        }
    }
}

TEST_F(LevelGeneratorTest, ATimedDoorFindsItsPlateAndNeverShutsOnTheCat) {
    enterChapter(0);
    build({{.Position = {9, 0}, .PlatformWidth = 3, .HasTimedDoor = true},
           {.Position = {18, 0}, .PlatformWidth = 3, .HasTimedDoor = true}});
    putCat({18.5f, 1});
    EXPECT_FALSE(doorOpen()) << "that is the second door's plate";
    // From the plate at 9.5 into the doorway at 11.6, where five seconds must not shut the door.
    // At 10.5 she is on neither, and it has to shut within the five frames that `putCat` steps.
    putCat({9.5f, 1});
    putCat({11.6f, 1});
    stepSeconds(5);
    EXPECT_TRUE(doorOpen());
    putCat({10.5f, 1});
    EXPECT_FALSE(doorOpen());
}

TEST_F(LevelGeneratorTest, ALanternThatHangsInAShutDoorIsNoTrap) {
    enterChapter(0);
    build({{.Position = {8, 0}, .PlatformWidth = 3, .HasPressureDoor = true},
           {.Position = {11, 2}, .PlatformWidth = 3, .HasAttachBlock = true}});
    // At 9.8 the next platform's lantern is within reach although the door is shut. After letting
    // go she must still get back to the plate at 8.6, or the level could not be finished.
    putCat({9.8f, 1});
    tap(Button::Active);
    ASSERT_TRUE(AttachBlock::occupied() && !doorOpen());
    tap(Button::Jump);
    stepSeconds(1);
    runTo(8.6f);
    EXPECT_TRUE(doorOpen());
}

TEST_F(LevelGeneratorTest, AMovingPlatformRunsOverMostOfItsGap) {
    enterChapter(0);
    config.movingPlatformPrefabs = {&engine::assets().get<engine::Template>("move-block")};
    build({{.Position = {13, 0}, .PlatformWidth = 3, .HasMovingPlatform = true}});
    const auto block = engine::stage().findAll<MoveBlock>().at(0);
    // Here x keeps the least and y the greatest position seen, both starting from the middle of
    // the gap between 3 and 13. The block should turn one unit short of either side.
    Vec2 range(8);
    for (int frame = 0; frame < 1200; ++frame, step())
        range = {std::min(range.x, block->xy().x), std::max(range.y, block->xy().x)};
    EXPECT_NEAR(range.x, 4, 0.05f);
    EXPECT_NEAR(range.y, 12, 0.05f);
}

} // namespace
