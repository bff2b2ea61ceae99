/*
 * Runs the preference store against real files in a temporary folder and checks what a later start
 * would find there. Values are written through one Preferences object and read through a new one,
 * so that an answer has to come from the disk and not from memory. Disk::finish() stands between a
 * save and any look at the file. Faults are set up by overwriting or linking the files beside the
 * store, and in one test by killing a forked process that keeps saving.
 */
#include "engine/storage/disk.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

#include <sys/wait.h>

using namespace engine;

namespace {

class PreferencesTest : public testing::Test {
protected:
    // Each call opens the store anew, so a second call saves over what the first left and the
    // earlier count becomes the backup.
    void storeFish(int count) {
        Preferences store(folder.path);
        store.setInt("fish", count);
        store.save();
        files.finish();
    }

    TemporaryFolder folder;
    // Built from folder.path, so it has to stay declared after folder.
    const std::filesystem::path file = folder.path / "preferences.json";
    Disk files;
};

TEST_F(PreferencesTest, EveryTypeComesBackAsItWasStored) {
    // 1/3 has no exact decimal form, so it comes back equal only if enough digits are written.
    const Preferences::Entries entries{{"int", -3}, {"whole", 2.f}, {"third", 1.f / 3}, {"language", "русский"}};
    replaceFile(file, Preferences::encode(entries));
    const Preferences store(folder.path);
    EXPECT_EQ(store.all(), entries);
    // 2.0 must stay a float: asked for as an int, it gives the fallback 7.
    EXPECT_EQ(store.getInt("whole", 7), 7);
}

TEST_F(PreferencesTest, AFloatThatIsNotFiniteIsLeftOutAndTheRestKept) {
    // Older stores wrote them as texts.
    replaceFile(file, R"({"ints": {"fish": 4}, "texts": {},
                          "floats": {"playTime": "nan", "a": "inf", "b": "-inf", "c": 1e39, "moveDistance": 2.5}})");
    // 1e39 is beyond the largest float, about 3.4e38, so it counts as infinite.
    const Preferences::Entries sound{{"fish", 4}, {"moveDistance", 2.5f}};
    EXPECT_EQ(Preferences(folder.path).all(), sound);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".damaged-1"));

    Preferences::Entries unsound = sound;
    unsound["playTime"] = NAN;
    unsound["a"] = -INFINITY;
    EXPECT_EQ(Preferences::decode(Preferences::encode(unsound)), sound);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
    // The folder is shared by all five texts, so the copies kept aside are numbered on from 1 to
    // 5.
    int damaged = 0;
    for (const std::string text : {"", "{\"ints\": {\"fi", "[]", R"({"ints": {"a": "b"}, "floats": {}, "texts": {}})",
                                   R"({"ints": {"a": 99999999999}, "floats": {}, "texts": {}})"}) {
        storeFish(1);
        storeFish(2);
        replaceFile(file, text);
        EXPECT_EQ(Preferences(folder.path).getInt("fish"), 1) << text;
        EXPECT_EQ(readFile(file.string() + ".damaged-" + std::to_string(++damaged)), text);
    }
}

TEST_F(PreferencesTest, AFolderThatCannotBeWrittenGivesOneWarning) {
    std::vector<std::string> messages;
    const log::Listener listener([&](log::Level, const std::string& message) { messages.push_back(message); });
    // A plain file stands where a parent folder is needed, so the folder can't be made.
    replaceFile(folder.path / "file", "");
    Preferences store(folder.path / "file" / "folder");
    for (int fish : {1, 2, 3}) {
        store.setInt("fish", fish);
        store.save();
    }
    files.finish();
    EXPECT_THAT(messages, testing::ElementsAre(testing::HasSubstr("can't be saved")));
    EXPECT_EQ(store.getInt("fish"), 3);
}

TEST_F(PreferencesTest, ABackupInTheWayNeverStopsTheSaving) {
    namespace fs = std::filesystem;
    const fs::path backup = file.string() + ".bak";
    // The folder has something in it, so it can't simply be removed or renamed over. The link is
    // relative and names itself, so opening it fails.
    const std::pair<const char*, std::function<void()>> faults[] = {
        {"a folder", [&] { fs::create_directories(backup / "inside"); }},
        {"a link to itself", [&] { fs::remove(file), fs::create_symlink(file.filename(), file); }},
    };
    for (const auto& [fault, make] : faults) {
        for (const auto& entry : fs::directory_iterator(folder.path)) fs::remove_all(entry);
        storeFish(1);
        make();
        storeFish(2);
        storeFish(3);
        EXPECT_EQ(Preferences(folder.path).getInt("fish"), 3) << fault;
        // With the main file gone, the load must use the backup, which holds the last save but
        // one.
        fs::remove(file);
        EXPECT_EQ(Preferences(folder.path).getInt("fish"), 2) << fault << ": the backup works again";
    }
}

TEST(Saving, AKillAtAnyMomentLeavesTheEarlierOrTheLaterProgress) {
    const TemporaryFolder folder;
    int lastSeen = 0;
    for (int round = 0; round < 200; ++round) {
        std::array<int, 2> channel{};
        ASSERT_EQ(pipe(channel.data()), 0);
        const pid_t saver = fork();
        ASSERT_GE(saver, 0);
        if (saver == 0) {
            // Saves for ever, and tells the count after each save.
            Disk files;
            Preferences store(folder.path);
            for (int count = store.getInt("count") + 1;; ++count) {
                store.setInt("count", count);
                store.save();
                files.finish();
                if (write(channel[1], &count, sizeof count) < 0) _exit(1);
            }
        }
        // While the parent held this end open, the draining loop below would never see the end of
        // the pipe.
        close(channel[1]);
        ASSERT_GT(read(channel[0], &lastSeen, sizeof lastSeen), 0);
        // Spreads the kills over 3 ms: rounds 0, 1 and 2 wait 0, 1919 and 838 microseconds.
        usleep(round * 7919 % 3000);
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        while (read(channel[0], &lastSeen, sizeof lastSeen) > 0) continue;
        close(channel[0]);
        // The kill may fall after a save but before its count is told: with 41 told last, the file
        // holds 41 or 42.
        EXPECT_THAT(Preferences(folder.path).getInt("count"), testing::AnyOf(lastSeen, lastSeen + 1));
    }
}

TEST_F(PreferencesTest, AFullDiskLosesNothingThatWasStored) {
    storeFish(1);
    // Every write to /dev/full fails for want of space, so a save that goes through the .tmp name
    // can't complete.
    std::filesystem::create_symlink("/dev/full", file.string() + ".tmp");
    storeFish(2);
    EXPECT_EQ(Preferences(folder.path).getInt("fish"), 1);
    storeFish(3);
    EXPECT_EQ(Preferences(folder.path).getInt("fish"), 3);
}

} // namespace
