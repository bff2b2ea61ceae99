#include "engine/storage/files.h"
#include "playtest/level_play.h"
#include "support/engine_test.h"
#include "support/program.h"

#include <gmock/gmock.h>

#include <regex>
#include <set>
#include <sstream>

namespace {

namespace fs = std::filesystem;

/// How much earlier or later a timed step may be taken: a window of about half a second.
constexpr int kLeeway = 15; // frames

/// The words of a condition that speak of the cat herself, or join or compare.
const std::set<std::string> kAboutTheCat{
    "grounded", "swimming", "inside", "dead", "control", "fish", "cat.x", "cat.y", "not",
    "and",      "=",        "!=",     "<",    "<=",      ">",    ">=",    "within"};

bool isWait(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    return words >> word && word == "wait";
}

/// Whether a line waits for a moment of the world: `wait N`, or `wait until` something other than the cat.
bool waitsForAMoment(const std::string& line) {
    std::istringstream words(line);
    std::string word;
    if (!(words >> word) || word != "wait" || !(words >> word)) return false;
    if (word != "until") return true;
    for (; words >> word;)
        if (!kAboutTheCat.contains(word) && !std::regex_match(word, std::regex(R"(-?[\d.]+)"))) return true;
    return false;
}

/// A route's lines, with the routes it includes found where it has them.
std::vector<std::string> routeLines(const std::string& level) {
    std::istringstream text(engine::readFile(routeFile(level)).value());
    std::vector<std::string> lines;
    for (std::string line; std::getline(text, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        if (start != line.npos && line.compare(start, 8, "include ") == 0)
            line = "include " + (routeFile(level).parent_path() / line.substr(start + 8)).string();
        lines.push_back(line);
    }
    return lines;
}

// Levels with a timed step that still leaves less than the leeway, each to be struck off once it is mended. The test
// fails for a listed level that has become generous, so that the list stays true.
const std::set<std::string> kStillNarrow{};

class LevelTiming : public testing::TestWithParam<std::string> {
protected:
    /// Plays the lines as the level's route and gives the report, with the trace among the complaints.
    Outcome play(const std::vector<std::string>& lines) const {
        const TemporaryFolder folder;
        const fs::path file = folder.path / (GetParam() + ".route");
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        engine::replaceFile(file, text);
        return runProgram(
            fmt::format("playtest --scene {} --date 2030-01-01 --trace --route '{}'", GetParam(), file.string()));
    }

    /// Whether the level was won with its fish and without a death.
    static std::string faultOf(const Outcome& outcome, const std::string& level) {
        if (outcome.exitCode != 0) return outcome.complaints.substr(outcome.complaints.rfind("error:"));
        const nlohmann::json report = outcome.report();
        if (report["deaths"] != 0) return "she died";
        if (report["prefs"].value(level, 0) != 1) return "not won";
        if (report["prefs"].value(level + "_box", 0) != 1) return "no fish";
        return "";
    }
};

TEST_P(LevelTiming, EveryTimedStepMayBeTakenAQuarterOfASecondEarlierOrLater) {
    const std::string& level = GetParam();
    const std::vector<std::string> lines = routeLines(level);
    const Outcome played = play(lines);
    ASSERT_EQ(faultOf(played, level), "");

    // Each step's length in frames, by its line, from the trace: "  frame  file:line: step ...".
    std::map<int, int> lengths;
    const std::regex traced(R"(^\s*(\d+)\s+\S+?:(\d+): )");
    std::istringstream trace(played.complaints);
    int last = 0;
    for (std::string entry; std::getline(trace, entry);) {
        std::smatch match;
        if (!std::regex_search(entry, match, traced)) continue;
        const int frame = std::stoi(match[1]);
        if (entry.find(level + ".route:") != entry.npos) lengths[std::stoi(match[2]) - 1] = frame - last;
        last = frame;
    }

    std::vector<std::string> narrow;
    // A run of waits ends at one moment: the run is taken as one wait, shortened or lengthened.
    for (auto wait = lengths.begin(); wait != lengths.end();) {
        if (!isWait(lines[wait->first])) {
            ++wait;
            continue;
        }
        auto end = wait;
        int length = 0;
        bool timed = false;
        for (; end != lengths.end() && isWait(lines[end->first]); ++end) {
            length += end->second;
            timed = timed || waitsForAMoment(lines[end->first]);
        }
        const int first = wait->first;
        const int lastWait = std::prev(end)->first;
        const std::string step = lines[first];
        if (timed) {
            for (const int shift : {-kLeeway, kLeeway}) {
                std::vector<std::string> shifted = lines;
                shifted.erase(shifted.begin() + first + 1, shifted.begin() + lastWait + 1);
                shifted[first] = fmt::format("wait {}", std::max(0, length + shift));
                if (const std::string fault = faultOf(play(shifted), level); !fault.empty())
                    narrow.push_back(fmt::format("line {} `{}` taken {} frames {}: {}", first + 1, step, kLeeway,
                                                 shift < 0 ? "earlier" : "later", fault));
            }
        }
        wait = end;
    }
    expectFaultsAsListed(kStillNarrow, level, narrow);
}

INSTANTIATE_TEST_SUITE_P(Routes, LevelTiming, testing::ValuesIn(routeNames(true)), testName);

} // namespace
