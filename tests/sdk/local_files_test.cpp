/*
 * Checks what the local services leave on disk: saved games, analytics lines and crash reports,
 * all inside a temporary folder. Requests to the cloud folder are answered through a courier, and
 * file contents reach the disk through the engine's disk queue. So read() finishes the courier
 * before it looks at an answer, and contentOf() finishes the disk before it opens a file. Reading
 * a file in another way needs the same wait first.
 */
#include "engine/storage/disk.h"
#include "engine/storage/files.h"
#include "sdk/local/analytics_file.h"
#include "sdk/local/cloud_folder.h"
#include "sdk/local/crash_file.h"
#include "support/engine_test.h"

#include <nlohmann/json.hpp>

#include <csignal>

namespace fs = std::filesystem;
using namespace sdk::local;
using namespace testing;
using Status = sdk::SavedGameRequestStatus;

namespace {

class LocalFilesTest : public EngineTest {
protected:
    // Pending writes end here, while the folder still exists: members are destroyed after this
    // body has run.
    ~LocalFilesTest() override { engine::disk().finish(); }

    // A missing file and an empty one both give "", so a test that must tell them apart has to ask
    // the file system.
    std::string contentOf(const fs::path& file) const {
        engine::disk().finish();
        return engine::readFile(folder.path / file).value_or("");
    }

    void commit(const std::string& name, double seconds, const std::string& bytes) {
        cloud.CommitUpdate({name}, {std::chrono::duration<double>(seconds), "a save"}, bytes);
    }

    // The callback writes into a local variable, so the courier must deliver it before this
    // returns.
    std::pair<Status, std::string> read(const std::string& name) {
        std::pair<Status, std::string> answer;
        cloud.ReadBinaryData({name}, [&](Status status, const std::string& bytes) { answer = {status, bytes}; });
        courier.finish();
        return answer;
    }

    TemporaryFolder folder;
    Courier courier{std::nullopt};
    CloudFolder cloud{folder.path / "cloud", courier};
};

TEST_F(LocalFilesTest, AnswersComeInOrderExactlyTheDelayLaterOrElseFromAnotherThread) {
    Courier repeatable(3);
    std::string order;
    // The outer function does the work and returns the answer to deliver. With a delay of three
    // frames, nothing arrives after frames one and two, and both answers arrive in the order of
    // sending after frame three.
    repeatable.sendAfter([&] { return [&] { order += 'a'; }; });
    repeatable.send([&] { order += 'b'; });
    for (const char* expected : {"", "", "ab"}) {
        step();
        repeatable.deliverDue();
        EXPECT_EQ(order, expected);
    }

    std::thread::id carrier = std::this_thread::get_id();
    courier.send([&] { carrier = std::this_thread::get_id(); });
    courier.finish();
    EXPECT_NE(carrier, std::this_thread::get_id());
}

TEST_F(LocalFilesTest, EverySaveCommitsButTheLongestPlayedIsKeptUntilTheGameIsDeleted) {
    EXPECT_THAT(read("slot"), Pair(Status::Success, ""));
    commit("slot", 100, "early");
    commit("slot", 900, "old\nprogress");
    EXPECT_THAT(read("slot"), Pair(Status::Success, "old\nprogress"));
    // 900 seconds replaced 100, so the overwritten save was not the longest and no copy was put
    // aside.
    EXPECT_EQ(contentOf("cloud/slot.longest.save"), "");

    // The 20-second save pushes the one of 900 seconds into the longest file. The next commit
    // overwrites 20 seconds, which is less than 900, so that file stays as it is.
    commit("slot", 20, "a new device");
    commit("slot", 5, "a third");
    EXPECT_THAT(read("slot"), Pair(Status::Success, "a third"));
    EXPECT_THAT(contentOf("cloud/slot.longest.save"), EndsWith("old\nprogress"));

    cloud.Delete({"slot"});
    EXPECT_THAT(read("slot"), Pair(Status::Success, ""));
    EXPECT_TRUE(fs::is_empty(folder.path / "cloud"));
}

TEST_F(LocalFilesTest, ADamagedSavedGameFailsToReadAndIsNotOverwritten) {
    engine::replaceFile(folder.path / "cloud/slot.save", "what\nis left");
    EXPECT_EQ(read("slot").first, Status::InternalError);
    commit("slot", 1, "fresh");
    EXPECT_THAT(read("slot"), Pair(Status::Success, "fresh"));
    EXPECT_EQ(contentOf("cloud/slot.save.damaged-1"), "what\nis left");
}

TEST_F(LocalFilesTest, NoNameLeadsOutOfTheCloudFolder) {
    engine::replaceFile(folder.path / "outside.save", "mine");
    // An absolute path counts as well as "..", because joining one to a folder with the / operator
    // discards the folder.
    for (const std::string& name : std::vector<std::string>{"../outside", folder.path / "outside", "", "..", "a/b"}) {
        Status opened = Status::Success;
        cloud.OpenWithAutomaticConflictResolution(name, {}, {}, [&](Status status, auto) { opened = status; });
        commit(name, 1, "theirs");
        cloud.Delete({name});
        // Reading finishes the courier, which also delivers the earlier answer to the open
        // request, so it must come before the check of that status.
        EXPECT_EQ(read(name).first, Status::BadInputError) << name;
        EXPECT_EQ(opened, Status::BadInputError) << name;
    }
    EXPECT_EQ(contentOf("outside.save"), "mine");
    EXPECT_FALSE(fs::exists(folder.path / "cloud"));
}

TEST_F(LocalFilesTest, AnalyticsAreLinesOfJsonInFilesOfBoundedSize) {
    AnalyticsFile analytics(folder.path);
    // The line break has to be escaped to keep the event on one line, and the byte 0xFF, which is
    // not valid UTF-8, becomes U+FFFD.
    analytics.LogEvent("Die", {{"KilledBy", "two\nlines \xff"}, {"Count", std::int64_t{3}}, {"Time", 0.5}});
    const std::string line = contentOf("analytics.jsonl");
    EXPECT_EQ(line.find('\n'), line.size() - 1);
    const auto event = nlohmann::json::parse(line);
    EXPECT_EQ(event["event"], "Die");
    EXPECT_EQ(event["parameters"].dump(), "{\"Count\":3,\"KilledBy\":\"two\\nlines \uFFFD\",\"Time\":0.5}");

    for (int i = 0; i < 100; ++i) analytics.LogEvent("Long", {{"Text", std::string(10'000, 'x')}});
    analytics.LogEvent("Last", {});
    EXPECT_THAT(contentOf("analytics.jsonl"), AllOf(HasSubstr("Last"), SizeIs(Le(AnalyticsFile::kMaxBytes))));
    EXPECT_THAT(contentOf("analytics.old.jsonl"), SizeIs(Le(AnalyticsFile::kMaxBytes)));
    // Just the current file and one old one remain, so events rotated out earlier are gone.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.path), {}), 2);
}

TEST_F(LocalFilesTest, AnErrorOrACrashLeavesAReportWithTheKeysAndTheLatestLines) {
    CrashFile reports(folder.path);
    reports.SetCustomKey("Current_Scene", "level2-3");
    reports.ReportUncaughtExceptionsAsFatal(true);
    // Logs one line more than the limit, so the first must have been dropped.
    for (std::size_t i = 0; i <= CrashFile::kMaxLogLines; ++i) reports.Log(fmt::format("line {}.", i));
    const auto tells = [](const char* cause) {
        return AllOf(StartsWith(cause), HasSubstr("Current_Scene = level2-3"), HasSubstr("line 64."),
                     Not(HasSubstr("line 0.")));
    };

    // The death happens in a child process, so this one lives on to read the report that the child
    // left on disk.
    EXPECT_DEATH(std::raise(SIGSEGV), "");
    EXPECT_THAT(contentOf("crash-report.txt"), tells("Fatal signal: SIGSEGV"));
    const std::function<void()> fail = [] { throw std::runtime_error("out of fish"); };
    // An exception that leaves a noexcept function calls std::terminate(), so the test framework
    // gets no chance to catch it.
    EXPECT_DEATH([&]() noexcept { fail(); }(), "");
    EXPECT_THAT(contentOf("crash-report.txt"), tells("Uncaught error: out of fish"));

    // The report must start with the first error, not with the one logged after it.
    engine::log::guarded(fail);
    engine::log::error("what followed from it");
    takeErrors();
    EXPECT_THAT(contentOf("error-report.txt"), tells("Error: out of fish"));
}

} // namespace
