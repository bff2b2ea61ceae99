#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/program.h"

#include <gmock/gmock.h>

#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

const fs::path kRoutes = ROUTES_FOLDER;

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

std::string mashingSteps(const Mashing& mashing) {
    std::string steps;
    for (int frames = 0; frames < kPlayFrames; frames += mashing.jumpFrames + mashing.restFrames) {
        if (mashing.jumpFrames > 0) steps += fmt::format("hold {}+jump {}\n", mashing.direction, mashing.jumpFrames);
        if (mashing.restFrames > 0) steps += fmt::format("hold {} {}\n", mashing.direction, mashing.restFrames);
    }
    return steps;
}

std::string route(const Mashing& mashing) {
    // Some levels begin with a story, which jump held down, or never pressed, would not end.
    return "story\n" + mashingSteps(mashing);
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

/// A place part-way along a level's route, marked with `mash-point`, from which mashing must not win either.
struct MashPoint {
    std::string level;
    /// Counted from 1 in the route's order.
    int number;
    /// The steps that lead there, with included routes found where the route has them.
    std::string steps;
};

std::ostream& operator<<(std::ostream& out, const MashPoint& point) {
    return out << point.level << " from mash point " << point.number;
}

std::vector<MashPoint> mashPoints() {
    std::vector<MashPoint> points;
    for (const std::string& level : puzzleLevels()) {
        std::istringstream lines(engine::readFile(kRoutes / (level + ".route")).value_or(""));
        std::string steps;
        int number = 0;
        for (std::string line; std::getline(lines, line);) {
            const std::size_t start = line.find_first_not_of(" \t");
            const std::string_view step = start == line.npos ? "" : std::string_view(line).substr(start);
            if (step.starts_with("mash-point"))
                points.push_back({level, ++number, steps});
            else if (step.starts_with("include "))
                steps += "include " + (kRoutes / step.substr(8)).string() + "\n";
            else
                steps += line + "\n";
        }
    }
    return points;
}

/// Points from which mashing is known to win, until their levels are mended.
const std::set<std::pair<std::string, int>> kKnownToBeWon = {};

class MashedFromAPoint : public testing::TestWithParam<MashPoint> {};

TEST_P(MashedFromAPoint, NeitherWinsNorTakesTheFish) {
    const MashPoint& point = GetParam();
    if (kKnownToBeWon.contains({point.level, point.number})) GTEST_SKIP() << "known to be won by mashing";
    const TemporaryFolder folder;
    const fs::path file = folder.path / "mashing.route";
    const auto play = [&] {
        const Outcome outcome =
            runProgram(fmt::format("playtest --scene {} --date 2030-01-01 --route '{}'", point.level, file.string()));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.complaints;
        return outcome.report();
    };
    // Where the route has taken the fish already, only a win counts.
    const bool fishBefore = [&] {
        engine::replaceFile(file, point.steps);
        return play().value("fish", false);
    }();
    for (const Mashing& mashing : kMashings) {
        SCOPED_TRACE(testing::PrintToString(mashing));
        engine::replaceFile(file, point.steps + mashingSteps(mashing));
        const nlohmann::json report = play();
        EXPECT_NE(report["prefs"].value(point.level, 0), 1) << "won";
        EXPECT_EQ(report["scene"], point.level) << "moved on";
        if (!fishBefore) {
            EXPECT_FALSE(report.value("fish", false)) << "took the fish";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Mashing, MashedFromAPoint, testing::ValuesIn(mashPoints()),
                         [](const testing::TestParamInfo<MashPoint>& point) {
                             std::string name = fmt::format("{}_{}", point.param.level, point.param.number);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
