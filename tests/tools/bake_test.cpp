#include "bake/atlas.h"
#include "support/engine_test.h"

#include <fstream>

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr bake::Texel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255};

class BakeTest : public testing::Test {
protected:
    /// Bakes one drawing as the atlas "test". `svg` is its text from the root's attributes on.
    void bakeDrawing(const std::string& svg, const std::string& css = "") {
        std::ofstream(folder.path / "art.svg") << "<svg xmlns='http://www.w3.org/2000/svg' " << svg << "</svg>";
        std::ofstream(folder.path / "skin.css") << css;
        const bake::Sheet sheet = bake::Sheet::read(folder.path / "art.svg");
        sheet.render(folder.path / "art.png", folder.path / "skin.css");
        bake::Atlas atlas("test");
        atlas.add("art", sheet, bake::Image::load(folder.path / "art.png"));
        atlas.write(folder.path);
        index = nlohmann::json::parse(std::ifstream(folder.path / "art/test.json"));
    }

    /// A measure of the sprite, back in SVG pixels.
    std::vector<double> pixels(const std::string& sprite, const std::string& measure) const {
        std::vector<double> edges = index.at(sprite).at(measure);
        for (double& edge : edges) edge *= 128;
        return edges;
    }

    /// The page's texel at this distance from the sprite's top left corner.
    bake::Texel texel(const std::string& sprite, int x, int y) const {
        const bake::Image page = bake::Image::load(folder.path / index.at(sprite).at("page").get<std::string>());
        const std::vector<double> uv = index.at(sprite).at("uv");
        return page.at(std::lround(uv[0] * page.width()) + x, std::lround(uv[1] * page.height()) + y);
    }

    TemporaryFolder folder;
    nlohmann::json index;
};

TEST_F(BakeTest, TrimsToWhatShowsAndMeasuresFromThePivot) {
    bakeDrawing("width='64' height='32' data-density='0.5' data-pivot='10 30'>"
                "<rect x='20' y='8' width='10' height='12' fill='red'/>");

    EXPECT_THAT(pixels("test/art", "bounds"), ElementsAre(-10, -2, 54, 30));
    EXPECT_THAT(pixels("test/art", "quad"), ElementsAre(8, 8, 22, 24));
    EXPECT_EQ(index["test/art"]["opaque"], false);
    EXPECT_EQ(texel("test/art", 1, 1), kRed);
    EXPECT_EQ(texel("test/art", 0, 0), (bake::Texel{255, 0, 0, 0})) << "a black margin would darken the outline";
}

TEST_F(BakeTest, MeasuresTheOpaquePartThatFilteringCannotSeeBeyond) {
    bakeDrawing("viewBox='0 0 400 200'><view id='big' viewBox='0 0 200 200'/><view id='small' viewBox='200 0 200 200'/>"
                "<rect x='20' y='10' width='120' height='100' fill='red'/>"
                "<rect x='300' y='10' width='60' height='100' fill='red'/>");

    EXPECT_THAT(pixels("test/art/big", "solid"), ElementsAre(-79, -9, 39, 89)) << "a texel in from the clear edge";
    EXPECT_FALSE(index["test/art/small"].contains("solid")) << "too narrow to be worth a draw of its own";
}

TEST_F(BakeTest, LeavesNineSlicedSpritesWhole) {
    bakeDrawing("viewBox='0 0 32 32' data-border='1 2 3 4'><circle cx='16' cy='16' r='4'/>");

    EXPECT_THAT(pixels("test/art", "quad"), ElementsAre(-16, -16, 16, 16));
    EXPECT_THAT(pixels("test/art", "border"), ElementsAre(1, 4, 3, 2));
}

TEST_F(BakeTest, TilesRepeatTheirOwnEdgeAndFollowTheSkin) {
    bakeDrawing("viewBox='-8 0 16 8'><view id='a' viewBox='-8 0 8 8'/><view id='b' viewBox='0 0 8 8'/>"
                "<path d='M-8 0h8v8h-8z' fill='red'/><path class='coat' d='M0 0h8v8h-8z' fill='red'/>",
                ".coat { fill: blue }");

    EXPECT_EQ(index["test/art/a"]["opaque"], true);
    for (int outside : {-2, 9}) {
        EXPECT_EQ(texel("test/art/a", outside, outside), kRed);
        EXPECT_EQ(texel("test/art/b", outside, outside), kBlue);
    }
}

TEST_F(BakeTest, SpillsOntoASecondPageAndDropsItWhenItIsNotNeeded) {
    bakeDrawing("viewBox='0 0 1030 1030'><view id='a' viewBox='0 0 1030 1030'/><view id='b' viewBox='0 0 1030 1030'/>"
                "<rect width='1030' height='1030'/>");
    EXPECT_NE(index["test/art/a"]["page"], index["test/art/b"]["page"]);
    EXPECT_EQ(bake::Image::load(folder.path / "art/test-1.png").width(), 1034);

    bakeDrawing("viewBox='0 0 8 8'>");
    EXPECT_FALSE(exists(folder.path / "art/test-1.png"));
}

TEST_F(BakeTest, NamesTheFileAndTheCauseOfAFault) {
    const std::pair<std::string, std::string> cases[] = {
        {"viewBox='0 0 8 8'>\n<g>", "art.svg:2: Error=XML_ERROR_MISMATCHED_ELEMENT"},
        {">", "art.svg:1: needs a viewBox"},
        {"viewBox='0 0 8 8' data-pivot='4'>", "art.svg:1: data-pivot needs 2"},
        {"viewBox='0 0 8 8' data-border='5 0 5 0'>", "art.svg:1: data-border doesn't fit"},
        {"viewBox='0 0 8 8'>\n<view id='a' viewBox='4 0 8 8'/>", "art.svg:2: view a reaches outside"},
        {"viewBox='0 0 8 8'><use href='gone.svg#a'/>", "art.svg:1: links to gone.svg"},
        {"viewBox='0 0 2045 8'><rect width='2045' height='8'/>", "art.svg: test/art is over 2044 texels"},
    };
    for (const auto& fault : cases)
        EXPECT_THAT([&] { bakeDrawing(fault.first); },
                    testing::ThrowsMessage<std::runtime_error>(HasSubstr(fault.second)));
}

} // namespace
