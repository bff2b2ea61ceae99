/*
 * Runs the finished programs from a command line and judges them from outside, by exit code,
 * printed text and the JSON report. The first test covers both programs and their complaints about
 * wrong arguments. The others drive playtest through scenes, route files, random play and
 * pictures. Where a run must be repeatable, the same command is run again and the reports are
 * compared.
 */
#include "engine/storage/files.h"
#include "support/engine_test.h"
#include "support/program.h"

namespace {

using testing::HasSubstr;

TEST(Programs, EndWithTheRightCodeAndSayWhy) {
    const struct {
        const char* commandLine;
        // In this table 2 goes with arguments that cannot be used, and 1 with a run that fails
        // although its arguments could be read.
        int exitCode;
        const char* says;
    } cases[]{
        {"lanternpaw --help", 0, "--data DIR"},
        {"lanternpaw --version", 0, "Lanternpaw 1."},
        {"lanternpaw --fullscreen", 2, "Usage"},
        {"lanternpaw", 1, "no display"},
        {"playtest --frames", 2, "needs a value"},
        {"playtest --frames -1", 2, "'-1'"},
        {"playtest --size 1280", 2, "not a size"},
        {"playtest --date 2030-02-30", 2, "not a date"},
        {"playtest --scene nowhere", 2, "no scene 'nowhere'"},
        {"playtest --route nowhere.route", 2, "no file"},
        {"playtest --route a.route --monkey 1", 2, "exclude"},
        {"playtest --shot /nowhere/shot.png", 1, "shot.png"},
    };
    for (const auto& [commandLine, exitCode, says] : cases) {
        const Outcome outcome = runProgram(commandLine);
        EXPECT_EQ(outcome.exitCode, exitCode) << commandLine;
        // A success is looked for in the ordinary output, a failure among the complaints.
        EXPECT_THAT(exitCode == 0 ? outcome.output : outcome.complaints, HasSubstr(says)) << commandLine;
    }
}

TEST(Playtest, FindsNoFaultInTheAssets) {
    const Outcome outcome = runProgram("playtest --check");
    EXPECT_EQ(outcome.exitCode, 0) << outcome.complaints;
}

TEST(Playtest, ReportsTheStepThatFailedAndStopsThere) {
    const TemporaryFolder folder;
    engine::replaceFile(folder.path / "inner.route", "# A comment.\nwait 5\nexpect fish\n");
    engine::replaceFile(folder.path / "outer.route", "wait 10\ninclude inner.route\nwait 100\n");
    const Outcome outcome = runProgram("playtest --scene level1-1 --route " + (folder.path / "outer.route").string());
    EXPECT_EQ(outcome.exitCode, 1);
    // Ten frames from the outer file and five from the inner one. Had the run gone on after the
    // failure, the last wait would have made it 115.
    EXPECT_EQ(outcome.report()["frames"], 15);
    EXPECT_THAT(outcome.report()["errors"].dump(), HasSubstr("inner.route:3: expect fish"));
}

TEST(Playtest, BeginsInTheSceneWithoutEnteringAnotherLevel) {
    const nlohmann::json report = runProgram("playtest --scene selectList --frames 20").report();
    EXPECT_EQ(report["scene"], "selectList");
    EXPECT_EQ(report["frames"], 20);
    // The key must be present and hold null; at() would throw if it were missing.
    EXPECT_EQ(report.at("cat"), nullptr);
    // Matches forms such as level1-1" and "1_1_, so no trace of the first level may appear
    // anywhere in the report.
    EXPECT_THAT(report.dump(), testing::Not(testing::ContainsRegex("(level|\")1[-_]1[\"_]")));
}

TEST(Playtest, TheMonkeyPlaysByItsSeedAndBreaksNothing) {
    const auto state = [](int seed) {
        // The date is fixed, so the seed is the only thing that differs between runs.
        const Outcome outcome =
            runProgram(fmt::format("playtest --scene level1-1 --date 2030-01-01 --monkey {}", seed));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.complaints;
        return outcome.report()["state"].dump() + outcome.report()["prefs"].dump();
    };
    const std::string first = state(1);
    EXPECT_EQ(state(1), first);
    EXPECT_NE(state(2), first);
}

TEST(Playtest, SavesPicturesWithoutChangingTheGame) {
    const TemporaryFolder folder;
    const std::string run = "playtest --scene level1-1 --frames 30 --size 320x180";
    const Outcome outcome =
        runProgram(fmt::format("{0} --shot {1}/shot.png --map {1}/map.png", run, folder.path.string()));
    EXPECT_EQ(outcome.exitCode, 0) << outcome.complaints;
    // The second run takes no pictures, so any effect of drawing them would show as a different
    // state.
    EXPECT_EQ(outcome.report()["state"], runProgram(run).report()["state"]);
    // PNG files open with this signature. The escape ends before the P, which is no hexadecimal
    // digit.
    for (const char* name : {"shot.png", "map.png"})
        EXPECT_THAT(engine::readFile(folder.path / name).value_or(""), testing::StartsWith("\x89PNG")) << name;
}

} // namespace
