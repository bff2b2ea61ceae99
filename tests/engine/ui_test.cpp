/*
 * Checks the UI by loading small scenes from text and looking at screen rectangles, button signals
 * and the mesh that a frame draws. loadCanvas() builds the scene and subscribes to its buttons; a
 * test then sends touches or clicks, or changes components, and takes what was heard. The expected
 * numbers rest on a canvas of 800 x 450 units, scaled by the smaller of the two screen ratios.
 * Typesetting, decoding and gradients are checked by calling them directly.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/gradient.h"
#include "engine/ui/interface.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "support/engine_test.h"

namespace {

using namespace engine::ui;
using engine::Phase;
using engine::Rect;
using engine::Vec2;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class UiTest : public EngineTest {
protected:
    /// On a screen where a pixel is a canvas unit.
    void loadCanvas(const std::string& children, const std::string& otherObjects = "") {
        engine::device().screenSize = Canvas::kReferenceSize;
        // The children string follows the colon directly, so it must open with a space for a list
        // in brackets or with a line break for one in dashes.
        loadScene("objects:\n- name: canvas\n  Canvas: {}\n  children:" + children + "\n" + otherObjects);
        for (const auto& button : engine::stage().findAll<Button>()) {
            const std::string name = button->object().name;
            button->pressed.add([=, this] { heard.push_back("press " + name); });
            button->released.add([=, this] { heard.push_back("release " + name); });
            button->clicked.add([=, this] { heard.push_back("click " + name); });
        }
    }

    // Empties the record too, so each expectation sees only what was heard since the last.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }
    static Rect rectOf(std::string_view name) { return screenRectOf(object(name)); }

    engine::Mesh drawn() {
        engine::DrawList list;
        running->draw(list);
        return list.screen;
    }

    // Sums the triangles of the screen mesh, so shapes that overlap count twice.
    float paintedArea() {
        const engine::Mesh mesh = drawn();
        float area = 0;
        for (std::size_t i = 0; i < mesh.indices().size(); i += 3) {
            const auto corner = [&](std::size_t k) { return mesh.vertices()[mesh.indices()[i + k]].position; };
            area += std::abs(glm::determinant(glm::mat2(corner(1) - corner(0), corner(2) - corner(0)))) / 2;
        }
        return area;
    }

private:
    std::vector<std::string> heard;
};

// On 1600 x 1200 the scale is min(1600 / 800, 1200 / 450) = 2. The corner's margin of 10 units
// becomes 20 pixels, so it ends at (1580, 1180). The bar is 100 units narrower than the canvas,
// (800 - 100) * 2 = 1400, and its child without a RectTransform fills it.
TEST_F(UiTest, RectanglesFollowTheirAnchorsOnEveryScreen) {
    loadCanvas(R"(
  - {name: corner, RectTransform: {anchor: top-right, position: [-10, -10], size: [40, 20]}}
  - {name: bar, RectTransform: {anchor: fill-bottom, size: [-100, 50]}, children: [{name: filling}]})");

    engine::device().screenSize = {1600, 1200};
    EXPECT_EQ(rectOf("corner"), (Rect{1500, 1140, 80, 40}));
    EXPECT_EQ(rectOf("filling"), (Rect{100, 0, 1400, 100}));
    engine::device().screenSize = {2100, 900};
    EXPECT_EQ(rectOf("corner"), (Rect{2000, 840, 80, 40}));

    // The top right anchor puts the pivot there too, so this places the rectangle's upper right
    // corner.
    component<RectTransform>("corner").setScreenPosition({500, 300});
    EXPECT_EQ(rectOf("corner").max(), Vec2(500, 300));
}

TEST_F(UiTest, AWorldCanvasStandsInTheWorldAndLetsThePointerPass) {
    // The camera shows 4.5 units in 450 pixels, so a unit is 100 pixels. The box stands one unit
    // right of the camera, at pixel 500, and 64 canvas units make a world unit: 128 x 64 gives 200
    // x 100 pixels, centred on 500 by the pivot.
    loadCanvas(" []", R"(- {Camera: {orthographicSize: 2.25}, at: [10, 0, -10]}
- {name: box, at: [11, 0], WorldCanvas: {size: [128, 64], pivot: [0.5, 0]}, children: [{name: face, Image: {}}]})");
    EXPECT_EQ(rectOf("face"), (Rect{400, 225, 200, 100}));
    EXPECT_FALSE(interface().objectAt(rectOf("face").centre()));

    engine::DrawList list;
    running->draw(list);
    EXPECT_THAT(list.world.vertices(), testing::Contains(testing::Field(&engine::Vertex::position, Vec2(12, 1))));
    EXPECT_THAT(list.screen.vertices(), IsEmpty());
}

// The invisible button fills the canvas and catches what nothing above it takes. An image takes a
// click without being a button, and so does a button that isn't interactable.
TEST_F(UiTest, AClickGoesToWhatLiesOnTop) {
    loadCanvas(R"(
  - {name: under, CanvasGroup: {alpha: 0}, Button: {}}
  - {name: panel, RectTransform: {size: 100}, Image: {}, CanvasGroup: {}}
  - {name: locked, RectTransform: {anchor: left, size: 50}, Button: {interactable: false}}
  - name: window
    RectTransform: {anchor: right, size: 50}
    Mask: {}
    children: [{name: wide, RectTransform: {size: 200}, Button: {}, children: [{Image: {}}]}])",
               "- {name: top, active: false, Canvas: {order: 1}, RawImage: {}}");
    int sounds = 0;
    interface().buttonClicked.add([&] { ++sounds; });

    click("panel");
    click("locked");
    EXPECT_THAT(takeHeard(), IsEmpty());
    click("wide");
    EXPECT_THAT(takeHeard(), ElementsAre("press wide", "release wide", "click wide"));
    // Inside wide, which spans 675 to 875, but outside the window's mask, which starts at 750.
    clickAt({720, 225});
    EXPECT_THAT(takeHeard(), testing::Contains("click under"));
    component<CanvasGroup>("panel").blocks = false;
    click("panel");
    EXPECT_THAT(takeHeard(), testing::Contains("click under"));
    object("top").setActive(true);
    click("wide");
    EXPECT_THAT(takeHeard(), IsEmpty());
    EXPECT_EQ(sounds, 3);
}

TEST_F(UiTest, FingersHoldButtonsApartAndEveryPressGetsItsRelease) {
    loadCanvas(R"(
  - {name: a, RectTransform: {anchor: bottom-left, size: 100}, Button: {slides: true}}
  - {name: b, RectTransform: {anchor: bottom-left, position: [100, 0], size: 100}, Button: {slides: true}}
  - {name: c, RectTransform: {anchor: bottom-right, size: 100}, Button: {}})");

    touch(1, Phase::Began, {50, 50});
    touch(2, Phase::Began, {750, 50});
    touch(3, Phase::Began, {760, 50});
    // Finger 3 still holds c, so lifting finger 2 releases nothing, and c is pressed only once for
    // both.
    touch(2, Phase::Ended, {400, 50});
    EXPECT_THAT(takeHeard(), ElementsAre("press a", "press c"));
    touch(1, Phase::Moved, {150, 50});
    EXPECT_THAT(takeHeard(), ElementsAre("release a", "press b"));
    // Switching a held button off releases it at the next step without a click, and lifting finger
    // 3 later must not release it again.
    object("c").setActive(false);
    step();
    EXPECT_THAT(takeHeard(), ElementsAre("release c"));
    object("c").setActive(true);
    touch(3, Phase::Ended, {760, 50});
    touch(1, Phase::Ended, {150, 50});
    EXPECT_THAT(takeHeard(), ElementsAre("release b"));
}

TEST_F(UiTest, DraggingAListScrollsItWithinItsEndsAndClicksNothing) {
    loadCanvas(R"(
  - name: view
    RectTransform: {size: 100}
    ScrollView: {content: list}
    children:
    - name: list
      RectTransform: {anchor: fill-top}
      VerticalLayout: {fit: true, stretch: true, spacing: 10}
      children:
      - {name: first, RectTransform: {size: 100}, Button: {}}
      - {name: hidden, active: false, RectTransform: {size: 100}}
      - {name: last, RectTransform: {size: 60}})");
    // The view spans 175 to 275. The hidden item takes neither room nor spacing, so last starts at
    // 275 - 100 - 10 - 60 = 105, stretched from 60 wide to 100.
    EXPECT_EQ(rectOf("last"), (Rect{350, 105, 100, 60}));

    touch(0, Phase::Began, {400, 200});
    touch(0, Phase::Moved, {410, 220});
    EXPECT_EQ(rectOf("last"), (Rect{350, 125, 100, 60}));
    touch(0, Phase::Ended, {410, 220});
    EXPECT_THAT(takeHeard(), ElementsAre("press first", "release first"));
    stepSeconds(3);
    // The list is 170 tall in a view of 100, so it comes to rest 70 up, where the two lower ends
    // meet.
    EXPECT_NEAR(rectOf("last").y, rectOf("view").y, 0.01);

    component<ScrollView>("view").scrollToStart();
    EXPECT_NEAR(rectOf("first").y, rectOf("view").y, 0.01);
}

TEST_F(UiTest, AGridFillsItsRowsAndCanBeRebuiltAtOnce) {
    loadCanvas(R"(
  - name: grid
    RectTransform: {anchor: top-left, size: [110, 200]}
    GridLayout: {cellSize: [50, 20], spacing: 10, align: top-left}
    children: [{RectTransform: {}}, {RectTransform: {}}, {name: third, RectTransform: {}}])");
    EXPECT_EQ(rectOf("third"), (Rect{0, 400, 50, 20}));

    // Three cells and two gaps need 3 * 50 + 2 * 10 = 170, so the third moves up to the first row.
    // The rebuild applies this without a frame in between.
    component<RectTransform>("grid").sizeDelta.x = 170;
    Layout::rebuild(object("canvas"));
    EXPECT_EQ(rectOf("third"), (Rect{120, 430, 50, 20}));
}

// Each case gets a square of 100 x 100. In the masked one the child spans 30 to 70 from the centre
// and the mask ends at 50, which leaves 20 * 100 = 2000. The cut-out takes 50 * 10 from 10000
// although it is turned.
TEST_F(UiTest, MasksCutOutsAndFillsPaintOnlyTheirShare) {
    const std::pair<const char*, float> cases[]{
        {"Image: {fillAmount: 0.25}", 2500},
        {"Mask: {}, children: [{RectTransform: {position: [50, 0], size: [40, 300]}, Image: {}}]", 2000},
        {"Image: {}, children: [{angle: 30, RectTransform: {size: [50, 10]}, CutOut: {}}]", 9500},
        {"Image: {}, children: [{RectTransform: {size: 50}, CutOut: {enabled: false}}]", 10000},
        {"RawImage: {sprite: ui/shapes/panel, uvRect: [0.3, -0.6, 2, 1]}", 10000},
    };
    for (const auto& [parts, area] : cases) {
        loadCanvas(fmt::format(" [{{RectTransform: {{size: 100}}, {}}}]", parts));
        EXPECT_NEAR(paintedArea(), area, 1) << parts;
    }
}

TEST_F(UiTest, ManyButtonsCostTwoDrawCallsButOverlapsKeepTheirOrder) {
    std::string cells;
    for (int i = 0; i < 20; ++i) cells += "{RectTransform: {}, Image: {}, children: [{Text: {text: Ab}}]},";
    loadCanvas(" [{GridLayout: {spacing: 4}, children: [" + cells + "]}, {name: cover, active: false, Image: {}}]");
    // One for the images and one for the texts: the cells don't overlap, so all images may go
    // before all texts. The cover lies over the texts and must come after them, hence the third
    // batch.
    EXPECT_EQ(drawn().batches().size(), 2u);
    object("cover").setActive(true);
    EXPECT_EQ(drawn().batches().size(), 3u);
}

TEST_F(UiTest, TextWrapsShrinksAndSaysWhenItOverflows) {
    loadCanvas(" [{name: label, RectTransform: {size: [150, 30]}, Text: {text: Кошка идёт домой, fontSize: 20}}]");
    Text& label = component<Text>("label");
    EXPECT_EQ(label.layout().lines, 2);
    EXPECT_TRUE(label.overflows());

    label.autoSize = true;
    EXPECT_FALSE(label.overflows());
    const float fitted = label.layout().fontSize;
    EXPECT_THAT(fitted, testing::AllOf(testing::Gt(10), testing::Lt(20)));
    // The fitted size is in canvas units, so a screen with another scale must not change it.
    engine::device().screenSize = {2560, 1080};
    EXPECT_EQ(label.layout().fontSize, fitted);

    label.text = "Unpronounceablenesses-and-all-their-kin";
    EXPECT_TRUE(label.overflows());
}

TEST_F(UiTest, PairsAreKernedAndSpacingsAdd) {
    TextStyle style{.font = &engine::assets().get<Font>("regular"), .fontSize = 100};
    const auto size = [&](const char* words) { return typeset(words, style, Vec2(kEndless)).size; };
    EXPECT_LT(size("To").x, size("T").x + size("o").x - 1);

    const Vec2 plain = size("a b\nc");
    style.characterSpacing = 1;
    style.wordSpacing = 10;
    style.lineSpacing = 20;
    // The longest line has three characters: two gaps of 1 and one space of 10.
    EXPECT_NEAR(size("a b\nc").x, plain.x + 12, 0.01);
    EXPECT_NEAR(size("a b\nc").y, plain.y + 20, 0.01);
}

TEST_F(UiTest, BadBytesShowAMark) {
    EXPECT_EQ(decodeUtf8("añя€😺"), U"añя€😺");
    // A broken sequence gives a single mark, even one of four bytes, and the > after it is not
    // swallowed.
    for (const std::string bad : {"\xFF", "\x80", "\xC3", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82"})
        EXPECT_EQ(decodeUtf8("<" + bad + ">"), U"<\uFFFD>");

    loadCanvas(" [{name: label, Text: {}}]");
    component<Text>("label").text = "\xFF";
    EXPECT_GT(paintedArea(), 0);
}

TEST_F(UiTest, AMissingFontIsNamed) {
    loadCanvas(" [{Text: {font: gothic}}]");
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("fonts/gothic.ttf")));
}

TEST(Gradient, BlendsBetweenItsKeysAndHoldsItsEnds) {
    // 0.75 is halfway between the keys at 0.5 and 1, so red and blue each come to 0.5. Outside the
    // keys the nearest one holds.
    const auto gradient = engine::read<Gradient>(engine::Data::parse("{0.5: [1, 0, 0, 1], 1: [0, 0, 1, 1]}", "test"));
    EXPECT_EQ(gradient.evaluate(0), engine::Color(1, 0, 0, 1));
    EXPECT_EQ(gradient.evaluate(0.75f), engine::Color(0.5f, 0, 0.5f, 1));
    EXPECT_EQ(gradient.evaluate(2), engine::Color(0, 0, 1, 1));
}

} // namespace
