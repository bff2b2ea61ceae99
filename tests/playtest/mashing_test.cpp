#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/program.h"

#include <gmock/gmock.h>

namespace {

constexpr int kPlayFrames = 90 * 60; // 90 s at 60 frames a second
constexpr int kLevelsInAChapter = 14;
constexpr int kChapters = 3;

/// A player who holds one way and presses jump for some frames, then lets it go for some, over and over.
struct Mashing {
    const char* direction;
    int jumpFrames;
    int restFrames;
};

std::ostream& operator<<(std::ostream& out, const Mashing& mashing) {
    return out << mashing.direction << " with jump " << mashing.jumpFrames << " frames down and " << mashing.restFrames
               << " up";
}

// Short taps and long leaps, quick and slow rhythms; the period lengths share few factors, so the jumps meet a
// machine's cycle at many phases. Most levels run to the right.
constexpr Mashing kMashings[] = {
    {"right", 0, kPlayFrames},
    {"right", kPlayFrames, 0},
    {"right", 1, 1},
    {"right", 2, 2},
    {"right", 1, 5},
    {"right", 4, 3},
    {"right", 2, 9},
    {"right", 9, 4},
    {"right", 6, 11},
    {"right", 13, 7},
    {"right", 3, 26},
    {"right", 20, 11},
    {"right", 8, 37},
    {"right", 31, 30},
    {"right", 45, 44},
    {"left", kPlayFrames, 0},
    {"left", 2, 3},
    {"left", 5, 12},
    {"left", 13, 8},
    {"left", 30, 31},
};

std::string route(const Mashing& mashing) {
    // Some levels begin with a story, which jump held down, or never pressed, would not end.
    std::string steps = "story\n";
    for (int frames = 0; frames < kPlayFrames; frames += mashing.jumpFrames + mashing.restFrames) {
        if (mashing.jumpFrames > 0) steps += fmt::format("hold {}+jump {}\n", mashing.direction, mashing.jumpFrames);
        if (mashing.restFrames > 0) steps += fmt::format("hold {} {}\n", mashing.direction, mashing.restFrames);
    }
    return steps;
}

/// The levels with a puzzle after the first of each chapter, which only teaches to run and jump.
std::vector<std::string> puzzleLevels() {
    std::vector<std::string> levels;
    for (int chapter = 1; chapter <= kChapters; ++chapter)
        for (int level = 2; level <= kLevelsInAChapter; ++level)
            levels.push_back(fmt::format("level{}-{}", chapter, level));
    return levels;
}

class MashedLevel : public testing::TestWithParam<std::string> {};

TEST_P(MashedLevel, IsNotWonByHoldingAWayAndJumpingInAnyRhythm) {
    const std::string& level = GetParam();
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "mashing.route";
    for (const Mashing& mashing : kMashings) {
        SCOPED_TRACE(testing::PrintToString(mashing));
        engine::replaceFile(file, route(mashing));
        const Outcome outcome =
            runProgram(fmt::format("playtest --scene {} --date 2030-01-01 --route '{}'", level, file.string()));
        ASSERT_EQ(outcome.exitCode, 0) << outcome.complaints;
        const nlohmann::json report = outcome.report();
        EXPECT_NE(report["prefs"].value(level, 0), 1) << "won";
        EXPECT_EQ(report["scene"], level) << "moved on";
    }
}

INSTANTIATE_TEST_SUITE_P(Mashing, MashedLevel, testing::ValuesIn(puzzleLevels()),
                         [](const testing::TestParamInfo<std::string>& level) {
                             std::string name = level.param;
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
