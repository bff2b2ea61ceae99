/*
 * Pins down the numbers behind a challenge level: the seeded sequence, the paths drawn from it and
 * the settings rows that shape them. A chapter's constraints, a difficulty and a seed go in, and a
 * list of nodes comes out, which `describe` turns into text for comparison. Each draw moves the
 * sequence on, so one draw more or less, or two in another order, changes what comes after.
 */
#include "challenge/generator_settings.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

/// Nine digits tell every two floats apart.
std::vector<std::string> describe(const std::vector<PathNode>& nodes) {
    // Tells whether a node has hazards but not how many, and leaves out the start, end and door
    // flags, so a change in those does not show here.
    std::vector<std::string> lines;
    for (const PathNode& node : nodes)
        lines.push_back(fmt::format("{} {:.9g} {:.9g} {:.9g}{}{}{}{}", engine::nameOf(node.ConnectingMove),
                                    node.Position.x, node.Position.y, node.PlatformWidth,
                                    node.HasCheckpoint ? " checkpoint" : "", node.HasFish ? " fish" : "",
                                    node.HazardCount > 0 ? " hazard" : "", node.HasCreature ? " creature" : ""));
    return lines;
}

GeneratorSettings settingsOf(const std::string& rows) {
    return GeneratorSettings::parse(engine::Data::parse("levels: [" + rows + "]", "rows.yaml"));
}

TEST(SeededGenerator, GivesItsKnownSequence) {
    const auto firstDraws = [](int seed) {
        // The braces below fix the order of the three calls from left to right, which the
        // arguments of an ordinary function call would not.
        SeededGenerator generator(seed);
        return std::array{generator.nextDouble(), generator.nextDouble(), generator.nextDouble()};
    };
    EXPECT_THAT(firstDraws(0), ElementsAre(0.7262432699679598, 0.8173253595909687, 0.7680226893946634));
    EXPECT_THAT(firstDraws(1), ElementsAre(0.24866858415709278, 0.11074397718102856, 0.46701067987224587));
    // The least int has no positive counterpart, since negating it overflows. It shares the
    // sequence of the greatest.
    EXPECT_EQ(firstDraws(std::numeric_limits<int>::min()), firstDraws(std::numeric_limits<int>::max()));
}

// If this fails, players of two versions no longer share their levels.
TEST(PathGenerator, DrawsTheseVeryPaths) {
    const auto draw = [](int chapter, float maxGap, int seed) {
        return describe(PathGenerator().Generate(ChapterConstraints::ForChapter(chapter),
                                                 {70, maxGap, 1.5f, 2, 3, {1, 1, 1, 1, 1, 1, 1}}, seed));
    };
    // The first line is the start, which reads WalkGap although no move leads to it. Further down,
    // the pressure door's platform ends at 31.40 + 3 = 34.40, and the StepUp after it begins 1.29
    // further on and 1.25 higher.
    const std::vector<std::string> firstChapter{
        "WalkGap 0 0 3.39867067",
        "StepDown 4.58908176 -2.89962792 2.09502983",
        "HighWall 7.69719601 -0.282989979 2.91539502 hazard creature",
        "StepDown 12.0378532 -3.23985767 3.21860147",
        "LongGap 20.3855095 -3.23985767 2.7314961",
        "HighWall 24.3625069 -0.808656216 2.03585839 hazard",
        "PressureDoor 31.398365 -0.808656216 3 fish",
        "StepUp 35.6922302 0.441644907 3.47896791 checkpoint",
        "WalkGap 40.3908195 0.441644907 3.46959114",
        "WalkGap 45.4019241 0.441644907 2.72424698",
        "TimedRush 54.1261711 0.441644907 3",
        "LongGap 61.7461853 0.441644907 3.03474021",
    };
    EXPECT_EQ(draw(0, 2.5f, 20280116), firstChapter);
    // The second level of the fourth of January 2028, a day of the third chapter: its walls and long gaps are made
    // for a cat that jumps higher and further.
    const std::vector<std::string> thirdChapter{
        "WalkGap 0 0 2.95016432",
        "HighWall 4.81612921 5.53846169 2.11527014",
        "LongGap 15.2059269 5.53846169 1.95426118 hazard creature",
        "PressureDoor 22.1601887 5.53846169 3",
        "HighWall 26.6373386 11.4784946 1.84257889 hazard",
        "LongGap 36.8872414 11.4784946 1.51282692 fish",
        "WalkGap 41.2083893 11.4784946 3.46355343 checkpoint",
        "StepDown 46.5151863 9.44559956 1.66015661",
        "TimedRush 54.1753426 9.44559956 3 hazard",
        "HighWall 59.1241264 13.9063091 3.07743192",
        "TimedRush 68.201561 13.9063091 3",
    };
    // The seed is the date written as digits plus the level's number. The walls above rise by 5.5,
    // 5.9 and 4.5, against 2.6 and 2.4 in the first chapter.
    EXPECT_EQ(draw(2, 4.5f, 20280104 + 2), thirdChapter);
}

TEST(PathGenerator, SpendsNoDrawOnTheMoveWhenAllWeightsAreZero) {
    const auto nodes = PathGenerator().Generate(ChapterConstraints::ForChapter(0), {10.5f, 2, 1, 3, 3, {}}, 0);
    // The widths come from the first two draws of seed 0. Of two platforms, the start has the fish.
    ASSERT_EQ(nodes.size(), 2u);
    // This is 3.13, from the second draw. Had choosing a move used up a draw between the two
    // widths, the third, 0.768, would have given 3.04.
    EXPECT_FLOAT_EQ(nodes[1].PlatformWidth, 2 * 0.81732536f + 1.5f);
    EXPECT_EQ(nodes[1].ConnectingMove, MoveType::WalkGap);
    EXPECT_TRUE(nodes[0].HasFish && nodes[1].IsEnd && !nodes[1].HasFish);
}

TEST(GeneratorSettings, GivesTheNearestRowAndTheChaptersGap) {
    const auto settings = settingsOf("{levelWidth: 20, maxGapCh12: 2, maxGapCh3: 5}, {levelWidth: 30}");
    // The second argument counts chapters from 0, so 1 still takes `maxGapCh12` and 2 takes
    // `maxGapCh3`. Level 9 is past the two rows and gets the last.
    EXPECT_EQ(settings.ToPathDifficulty(0, 1).MaxGap, 2);
    EXPECT_EQ(settings.ToPathDifficulty(1, 2).MaxGap, 5);
    EXPECT_EQ(settings.ToPathDifficulty(9, 0).LevelWidth, 30);
}

TEST(GeneratorSettings, RejectsRowsOutsideTheLimits) {
    // In turn: no rows at all, a width of 10 where 10.5 is accepted below, a least hazard count
    // two above the greatest, and a negative weight. The weight sits in the second row beside a
    // larger positive one, so neither a look at the first row nor a check of the sum would catch
    // it.
    for (const char* rows : {"", "{levelWidth: 10}", "{levelWidth: 20, minHazards: 3, maxHazards: 1}",
                             "{levelWidth: 20}, {levelWidth: 20, weights: {WalkGap: 5, LongGap: -1}}"})
        EXPECT_THROW(settingsOf(rows), engine::DataError) << rows;
    // A least count just one above the greatest is still allowed.
    EXPECT_NO_THROW(settingsOf("{levelWidth: 10.5, minHazards: 2, maxHazards: 1}"));
}

} // namespace
