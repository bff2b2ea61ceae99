#include "engine/storage/disk.h"
#include "engine/storage/files.h"
#include "engine/storage/preferences.h"
#include "support/engine_test.h"

using namespace engine;

namespace {

class PreferencesTest : public testing::Test {
protected:
    void storeFish(int count) {
        Preferences store(folder.path);
        store.setInt("fish", count);
        store.save();
        files.finish();
    }

    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "preferences.json";
    Disk files;
};

TEST_F(PreferencesTest, EveryTypeComesBackAsItWasStored) {
    const Preferences::Entries entries{
        {"int", -3}, {"whole", 2.f}, {"third", 1.f / 3}, {"never", INFINITY}, {"language", "русский"}};
    replaceFile(file, Preferences::encode(entries));
    const Preferences store(folder.path);
    EXPECT_EQ(store.all(), entries);
    EXPECT_EQ(store.getInt("whole", 7), 7);
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheLastGoodCopyUsed) {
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

} // namespace
