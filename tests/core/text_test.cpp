/*
 * Checks how the text tables and stories of a language are read, how a reload swaps them, and how
 * labels in a scene show them. The fixture puts a small English table among the engine's assets
 * before each test. A test may then provide other files, loads them through TextLoader and
 * compares what comes back, or loads a scene whose labels read the same tables. The loaded tables
 * are shared state behind static calls, so a provided file shows up only after a load.
 */
#include "core/text/localization_text.h"
#include "core/text/text_check.h"
#include "core/text/text_files.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"
#include "support/engine_test.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// The component is registered here so that the scenes below can name it in their data.
class TextTest : public EngineTest {
protected:
    TextTest() {
        engine::registry().add<LocalizationText>("LocalizationText");
        provide("en", "hello:Hello\ncount:{0} of {1}", "");
    }

    // Both files of the language are replaced together, so an empty argument stands for an empty
    // file and not for the earlier one.
    static void provide(const std::string& language, const std::string& texts, const std::string& stories) {
        engine::assets().provide(kGameTexts.pathFor(language), texts);
        engine::assets().provide(kStories.pathFor(language), stories);
    }
};

TEST_F(TextTest, GameTextsAreReadLineByLine) {
    // The first colon parts key from value, so "time :12:30" gives the key "time " with its space
    // and the value "12:30" without the carriage return. A line with no colon, such as "x", gives
    // nothing, and neither does a // line. The two characters \n inside a value become a real line
    // break.
    provide("en", "time :12:30\r\n\nx\n//note:no\ntwo: a\\nb \nsame:first\nsame:second", "");
    // Before the load the key is simply unknown, and an unknown key reads as an empty text.
    EXPECT_EQ(TextLoader::getText("two"), "");
    TextLoader::LoadText(false);

    EXPECT_EQ(TextLoader::getText("time "), "12:30");
    EXPECT_EQ(TextLoader::getText("two"), " a\nb ");
    EXPECT_EQ(TextLoader::getText("same"), "first");
    for (const char* key : {"time", "x", "//note"}) EXPECT_FALSE(TextLoader::TryGetText(key)) << key;
    EXPECT_FALSE(TextLoader::LoadedStory());
}

TEST_F(TextTest, StoriesAreTrimmedAndABrokenOneIsPassedOver) {
    provide("en", "", " 1-1 : god|Look: a cat \r\n\n  #wait\n; ;\nlost;\n1-2:cat|Mrr;1-2:cat|Again;");
    TextLoader::LoadText(false);

    EXPECT_THAT(takeErrors(), ElementsAre("text/story_en.txt:5: a story has no id: lost"));
    EXPECT_THAT(*TextLoader::GetStory("1-1"), ElementsAre("god|Look: a cat", "#wait"));
    EXPECT_THAT(*TextLoader::GetStory("1-2"), ElementsAre("cat|Mrr"));
    EXPECT_EQ(TextLoader::GetStory("lost"), nullptr);
}

TEST_F(TextTest, OnlyAReloadChangesTheLanguageAndAnUnknownOneGetsEnglish) {
    provide("es", "hello:Hola", "");
    TextLoader::LoadText(false);
    DataLoader::changeLan("es", false);
    // The language has changed, but a load without the reload flag keeps the tables that are
    // already there.
    TextLoader::LoadText(false);
    EXPECT_EQ(TextLoader::getText("hello"), "Hello");

    TextLoader::LoadText(true);
    EXPECT_EQ(TextLoader::getText("hello"), "Hola");
    // A reload replaces the whole table: "count" stands only in the English one and isn't filled
    // in from there.
    EXPECT_FALSE(TextLoader::TryGetText("count"));
    DataLoader::changeLan("xx", true);
    EXPECT_EQ(TextLoader::getText("hello"), "Hello");
}

TEST_F(TextTest, ALabelFillsInItsValuesAndKeepsWhatWasSetWhileItWasHidden) {
    TextLoader::LoadText(false);
    loadScene("objects: [{name: label, active: false, Text: {}, LocalizationText: {textKey: hello}}]");
    auto& label = component<LocalizationText>("label");

    // A value that looks like a placeholder is not filled in again. With one value, "{0} of {1}"
    // becomes "{1} of {1}", where the second {1} is the table's own.
    label.UpdateValue("{1}");
    label.SetKey("count");
    object("label").setActive(true);
    EXPECT_EQ(label.GetText(), "{1} of {1}");
    label.UpdateValue(3, 45);
    // A key without a text leaves the label as it was.
    label.SetKey("unknown");
    EXPECT_EQ(label.GetText(), "3 of 45");
}

TEST_F(TextTest, ALabelTakesItsLanguagesSpacingAndOnRequestItsSizes) {
    const auto styles = engine::read<std::vector<TextBoxSetting>>(
        engine::Data::parse("[{lanKey: en, maxFontSize: 30, minFontSize: 12, wordSpacing: 5}]", "test"));
    DataLoader::offerLanguages(styles);
    loadScene(R"(objects:
- {name: plain, Text: {fontSize: 9}, LocalizationText: {}}
- {name: sized, Text: {fontSize: 9}, LocalizationText: {updateFontSize: true}}
- {name: own, Text: {fontSize: 9}, LocalizationText: {updateFontSize: true, overrideEngFont: false}})");

    const auto styleOf = [](const char* name) {
        const auto& text = component<engine::ui::Text>(name);
        return std::tuple(text.fontSize, text.autoSize, text.wordSpacing);
    };
    // Each label starts at size 9. Spacing 5 comes from the style in the first two, while size 30,
    // the style's maximum, and automatic sizing need updateFontSize. The last label refuses the
    // style for English and keeps all three of its own values.
    EXPECT_EQ(styleOf("plain"), std::tuple(9, false, 5));
    EXPECT_EQ(styleOf("sized"), std::tuple(30, true, 5));
    EXPECT_EQ(styleOf("own"), std::tuple(9, false, 0));
}

TEST_F(TextTest, FaultsInTheTablesAndInKeysAreReportedWithTheirPlace) {
    provide("en", "a:1\nb:2\na:3", "tale:x;");
    provide("es", "a:1", "");
    // The first language is held against the second, and a gap is reported at the line where the
    // key stands in the first. The label's key is looked up later, as the scene loads, so its
    // error comes last and names the scene's line.
    checkTexts({"en", "es"});
    loadScene("objects: [{Text: {}, LocalizationText: {textKey: c}}]");

    EXPECT_THAT(takeErrors(), ElementsAre("text/gameText_en.txt:3: 'a' stands here twice",
                                          "text/gameText_en.txt:2: 'b' is missing from text/gameText_es.txt",
                                          "text/story_en.txt:1: 'tale' is missing from text/story_es.txt",
                                          HasSubstr(":1: there is no text 'c'")));
}

} // namespace
