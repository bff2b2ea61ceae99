/*
 * Plays one recorded route twice through the playtest program on the same save folder, and checks
 * that its ending events come from the first run alone.
 */
#include "support/engine_test.h"
#include "support/program.h"

using testing::Contains;
using testing::Not;

namespace {

TEST(Endings, OnlyTheFirstFinishIsReported) {
    const TemporaryFolder save;
    // Both runs share the folder, so the second starts from what the first saved.
    const auto finish = [&] {
        const Outcome outcome = runProgram(fmt::format("playtest --scene level3-16 --route '{}' --data '{}'",
                                                       ROUTES_FOLDER "/level3-16.route", save.path.string()));
        EXPECT_EQ(outcome.exitCode, 0) << outcome.complaints;
        return outcome.report()["events"].get<std::vector<std::string>>();
    };
    EXPECT_THAT(finish(), testing::IsSupersetOf({"FinishGame", "WatchedEnding"}));
    EXPECT_THAT(finish(),
                testing::AllOf(Not(Contains("FinishGame")), Not(Contains("WatchedEnding")), Contains("WatchStory")));
}

} // namespace
