#include "engine/storage/files.h"
#include "playtest/level_play.h"
#include "support/program.h"

#include <gmock/gmock.h>

namespace {

class RouteTest : public testing::TestWithParam<std::string> {
protected:
    std::filesystem::path file() const { return routeFile(GetParam()); }

    nlohmann::json play(const std::string& arguments) const {
        const Outcome outcome = runProgram(fmt::format("playtest --route '{}' {}", file().string(), arguments));
        EXPECT_EQ(outcome.exitCode, 0) << arguments << "\n" << outcome.complaints;
        return outcome.report();
    }
};

class LevelRoute : public RouteTest {
protected:
    nlohmann::json win(const std::string& arguments = "") const {
        const std::string& level = GetParam();
        const nlohmann::json report = play(fmt::format("--scene {} --date 2030-01-01 {}", level, arguments));
        EXPECT_EQ(report["prefs"].value(level, 0), 1) << "not won";
        EXPECT_EQ(report["prefs"].value(level + "_box", 0), 1) << "no fish";
        EXPECT_EQ(report["deaths"], 0);
        EXPECT_NE(report["scene"], level);
        return report;
    }
};

TEST_P(LevelRoute, WinsWithTheFishTheSameWayEveryTime) {
    const nlohmann::json first = win();
    const nlohmann::json second = win();
    for (const char* key : {"state", "frames", "prefs"}) EXPECT_EQ(first[key], second[key]) << key;
}

TEST_P(LevelRoute, WinsWithSlowHands) {
    win("--lag 3");
}

// Levels in which a jump of the route still lands out of view. Each comes off the list as it is mended.
const std::set<std::string> kLandingsOutOfView{};

// Levels in which a jump of the route passes over thorns or haze that the camera doesn't show while she is above them.
// Each comes off the list as it is mended.
const std::set<std::string> kHazardsOutOfView{};

class FlightsInView : public LevelRoute {
protected:
    /// The flights that the report lists under `key`, each as where and when `what` was out of view.
    std::vector<std::string> outOfView(const std::string& key, const std::string& what) const {
        std::vector<std::string> flights;
        const nlohmann::json report = play(fmt::format("--scene {} --date 2030-01-01", GetParam()));
        for (const nlohmann::json& flight : report[key])
            flights.push_back(fmt::format("{} at ({}, {}), out by {} for {} frames from frame {}", what,
                                          flight["x"].dump(), flight["y"].dump(), flight["by"].dump(),
                                          flight["frames"].dump(), flight["frame"].dump()));
        return flights;
    }
};

TEST_P(FlightsInView, ShowWhereSheComesDown) {
    expectFaultsAsListed(kLandingsOutOfView, GetParam(), outOfView("landings_out_of_view", "where she came down"));
}

TEST_P(FlightsInView, ShowTheHazardUnderHer) {
    expectFaultsAsListed(kHazardsOutOfView, GetParam(), outOfView("hazards_out_of_view", "the hazard under her"));
}

using BossRoute = LevelRoute;

TEST_P(BossRoute, WinsHoweverTheDiceFall) {
    for (const int seed : {1, 2, 3}) {
        SCOPED_TRACE(seed);
        win(fmt::format("--seed {}", seed));
    }
}

using OtherRoute = RouteTest;

TEST_P(OtherRoute, PlaysToItsEnd) {
    const std::string text = engine::readFile(file()).value();
    const std::string firstLine = text.substr(0, text.find('\n'));
    const std::string mark = "# playtest";
    ASSERT_THAT(firstLine, testing::StartsWith(mark)) << "the first line gives the route's arguments";
    play(firstLine.substr(mark.size()));
}

INSTANTIATE_TEST_SUITE_P(Routes, LevelRoute, testing::ValuesIn(routeNames(true)), testName);
INSTANTIATE_TEST_SUITE_P(Routes, FlightsInView, testing::ValuesIn(routeNames(true)), testName);
INSTANTIATE_TEST_SUITE_P(Routes, BossRoute, testing::Values("level1-15", "level2-15", "level3-15"), testName);
INSTANTIATE_TEST_SUITE_P(Routes, OtherRoute, testing::ValuesIn(routeNames(false)), testName);

} // namespace
