#include "engine/math/random.h"
#include "engine/storage/files.h"
#include "playtest/level_play.h"
#include "support/engine_test.h"
#include "support/program.h"

#include <gmock/gmock.h>

#include <array>
#include <iostream>
#include <map>
#include <set>
#include <span>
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
    {"right", 0, kPlayFrames}, {"right", kPlayFrames, 0}, {"right", 1, 1},  {"right", 2, 2},   {"right", 1, 5},
    {"right", 4, 3},           {"right", 2, 9},           {"right", 9, 4},  {"right", 6, 11},  {"right", 13, 7},
    {"right", 3, 26},          {"right", 20, 11},         {"right", 8, 37}, {"right", 31, 30}, {"right", 45, 44},
    {"left", 0, kPlayFrames},  {"left", kPlayFrames, 0},  {"left", 2, 3},   {"left", 5, 12},   {"left", 13, 8},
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

/// Plays the steps as a route in the level.
Outcome playSteps(const std::string& level, const std::string& steps) {
    const TemporaryFolder folder;
    const fs::path file = folder.path / "mashing.route";
    engine::replaceFile(file, steps);
    return runProgram(fmt::format("playtest --scene {} --date 2030-01-01 --route '{}'", level, file.string()));
}

/// A player who presses the buttons of play at random: a set of them held for a short span, then another set. Cancel
/// and start are left out, since in a level they only open the pause menu.
constexpr std::array<const char*, 6> kPlayButtons{"left", "right", "up", "down", "jump", "active"};
/// The same player, but for the action button (the last): she runs, hops and climbs, and never uses a block, a lantern
/// or a lever, so whatever she reaches she reaches without the level's idea.
constexpr std::span<const char* const> kHopButtons = std::span(kPlayButtons).first<kPlayButtons.size() - 1>();
constexpr int kLongestPress = 30; // frames

// Presses at random find a way that works once in a hundred tries at a place about a quarter of the time; more tries
// would make the test too slow. Every run plays the same tries.
constexpr int kRandomTries = 30;

std::string randomSteps(std::uint64_t seed, std::span<const char* const> pressed) {
    engine::Random random(seed);
    std::string steps;
    for (int frames = 0; frames < kPlayFrames;) {
        const int span = random.range(1, kLongestPress + 1);
        std::string buttons;
        for (const char* button : pressed)
            if (random.value() < 0.5f) buttons += (buttons.empty() ? "" : "+") + std::string(button);
        steps += buttons.empty() ? fmt::format("wait {}\n", span) : fmt::format("hold {} {}\n", buttons, span);
        frames += span;
    }
    return steps;
}

/// Places from which presses at random are known to win or to take the fish, until their levels are mended: by level,
/// the numbers of its mash points, 0 for its start.
const std::map<std::string, std::set<int>> kKnownToBeWonAtRandom{};

/// A place's faults are none, unless it is listed above.
void expectRandomPressWinsAsListed(const std::string& level, int point, const std::vector<std::string>& wins) {
    const auto listed = kKnownToBeWonAtRandom.find(level);
    const bool known = listed != kKnownToBeWonAtRandom.end() && listed->second.contains(point);
    expectFaultsAsListed(known ? std::set{level} : std::set<std::string>{}, level, wins);
}

/// Plays the steps that lead to a place, then each try of presses at random, and gives the tries that won or took a
/// fish that the route hadn't taken there. Their presses go to the output, to be played again.
std::vector<std::string> randomPressWins(const std::string& level, const std::string& steps, bool fishBefore,
                                         std::span<const char* const> pressed) {
    std::vector<std::string> wins;
    for (int seed = 0; seed < kRandomTries; ++seed) {
        const std::string presses = randomSteps(seed, pressed);
        const Outcome outcome = playSteps(level, steps + presses);
        std::string fault;
        if (outcome.exitCode != 0)
            fault = outcome.complaints;
        else if (const nlohmann::json report = outcome.report();
                 report["prefs"].value(level, 0) == 1 || report["scene"] != level)
            fault = "won";
        else if (!fishBefore && report.value("fish", false))
            fault = "took the fish";
        if (fault.empty()) continue;
        wins.push_back(fmt::format("try {}: {}", seed, fault));
        std::cout << fmt::format("Try {} {} with these presses:\n{}", seed, fault, presses);
    }
    return wins;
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
    for (const Mashing& mashing : kMashings) {
        SCOPED_TRACE(testing::PrintToString(mashing));
        const Outcome outcome = playSteps(level, route(mashing));
        ASSERT_EQ(outcome.exitCode, 0) << outcome.complaints;
        const nlohmann::json report = outcome.report();
        EXPECT_NE(report["prefs"].value(level, 0), 1) << "won";
        EXPECT_EQ(report["scene"], level) << "moved on";
    }
}

TEST_P(MashedLevel, IsNotWonNorItsFishTakenByPressesAtRandom) {
    const std::string& level = GetParam();
    expectRandomPressWinsAsListed(level, 0, randomPressWins(level, "story\n", false, kPlayButtons));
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

/// Whether the route has taken the fish by the point; if so, only a win counts there.
bool fishBefore(const MashPoint& point) {
    const Outcome outcome = playSteps(point.level, point.steps);
    EXPECT_EQ(outcome.exitCode, 0) << outcome.complaints;
    return outcome.exitCode == 0 && outcome.report().value("fish", false);
}

TEST_P(MashedFromAPoint, NeitherWinsNorTakesTheFish) {
    const MashPoint& point = GetParam();
    if (kKnownToBeWon.contains({point.level, point.number})) GTEST_SKIP() << "known to be won by mashing";
    const bool fishTaken = fishBefore(point);
    for (const Mashing& mashing : kMashings) {
        SCOPED_TRACE(testing::PrintToString(mashing));
        const Outcome outcome = playSteps(point.level, point.steps + mashingSteps(mashing));
        ASSERT_EQ(outcome.exitCode, 0) << outcome.complaints;
        const nlohmann::json report = outcome.report();
        EXPECT_NE(report["prefs"].value(point.level, 0), 1) << "won";
        EXPECT_EQ(report["scene"], point.level) << "moved on";
        if (!fishTaken) {
            EXPECT_FALSE(report.value("fish", false)) << "took the fish";
        }
    }
}

// Part-way along, the idea's last use may lie a press of the action button away, which a player who presses every
// button finds as soon as one who sees the way: only hops must get nowhere.
TEST_P(MashedFromAPoint, NeitherWinsNorTakesTheFishByHopsAtRandom) {
    const MashPoint& point = GetParam();
    expectRandomPressWinsAsListed(point.level, point.number,
                                  randomPressWins(point.level, point.steps, fishBefore(point), kHopButtons));
}

INSTANTIATE_TEST_SUITE_P(Mashing, MashedFromAPoint, testing::ValuesIn(mashPoints()),
                         [](const testing::TestParamInfo<MashPoint>& point) {
                             std::string name = fmt::format("{}_{}", point.param.level, point.param.number);
                             std::ranges::replace(name, '-', '_');
                             return name;
                         });

} // namespace
