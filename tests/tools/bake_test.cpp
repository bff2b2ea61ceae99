/*
 * Bakes small SVG drawings into an atlas in a temporary folder and checks the index and the page
 * images that come out. Tests call bakeDrawing(), which leaves the parsed index in `index`;
 * pixels() and texel() then look sprites up in it, so they need a bake first. A second bake in one
 * test works in the same folder, over what the first one left. Faults in a drawing are expected to
 * come out of bakeDrawing() as exceptions.
 */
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
        // The text given must close the root's start tag itself, since only the end tag is added
        // here. The stream is a temporary, so the file is written out and closed by the end of the
        // statement, before Sheet::read() opens it.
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
        // The index counts in units of 128 SVG pixels: a stored 0.0625 comes back as 8.
        for (double& edge : edges) edge *= 128;
        return edges;
    }

    /// The page's texel at this distance from the sprite's top left corner.
    bake::Texel texel(const std::string& sprite, int x, int y) const {
        const bake::Image page = bake::Image::load(folder.path / index.at(sprite).at("page").get<std::string>());
        const std::vector<double> uv = index.at(sprite).at("uv");
        // The first two uv values are fractions of the page, so they are scaled by its size and
        // rounded to a whole texel. A negative x or y reaches into the margin before the sprite.
        return page.at(std::lround(uv[0] * page.width()) + x, std::lround(uv[1] * page.height()) + y);
    }

    TemporaryFolder folder;
    nlohmann::json index;
};

TEST_F(BakeTest, TrimsToWhatShowsAndMeasuresFromThePivot) {
    bakeDrawing("width='64' height='32' data-density='0.5' data-pivot='10 30'>"
                "<rect x='20' y='8' width='10' height='12' fill='red'/>");

    // The order is left, bottom, right, top, with up as positive: 0 - 10, 30 - 32, 64 - 10 and 30
    // - 0.
    EXPECT_THAT(pixels("test/art", "bounds"), ElementsAre(-10, -2, 54, 30));
    // The rectangle lies 10 to 20 across and 10 to 22 up from the pivot. One texel more on each
    // side, 2 pixels at density 0.5, makes the quad.
    EXPECT_THAT(pixels("test/art", "quad"), ElementsAre(8, 8, 22, 24));
    EXPECT_EQ(index["test/art"]["opaque"], false);
    EXPECT_EQ(texel("test/art", 1, 1), kRed);
    EXPECT_EQ(texel("test/art", 0, 0), (bake::Texel{255, 0, 0, 0})) << "a black margin would darken the outline";
}

TEST_F(BakeTest, CutsColumnsThatHoldAllThatFilteringSeesAndFindTheirSolidRows) {
    // Ground, a tower on it, and a pale moon in the sky.
    bakeDrawing("viewBox='0 0 2048 512'><view id='skyline' viewBox='0 0 1024 512'/>"
                "<view id='small' viewBox='1024 0 1024 512'/>"
                "<rect x='0' y='352' width='1024' height='160' fill='red'/><rect x='160' y='32' width='128' "
                "height='320' fill='red'/><circle cx='800' cy='160' r='48' fill='red' fill-opacity='0.5'/>"
                "<rect x='1200' y='240' width='24' height='24' fill='red'/>");

    // The moon is half transparent, so it has to be inside a column but can't be in a solid row.
    const std::vector<double> quad = pixels("test/art/skyline", "quad");
    const int width = int(quad[2] - quad[0]), height = int(quad[3] - quad[1]);
    // Each column as texels from the quad's top left: left, right, then the rows that show and the solid ones.
    struct Column {
        int left, right, top, bottom, solidTop, solidBottom;
    };
    std::vector<Column> columns;
    for (std::vector<double> edges : index["test/art/skyline"]["columns"]) {
        for (double& edge : edges) edge *= 128;
        // Edges count upwards and texel rows downwards, so rows are measured from the quad's top,
        // quad[3]. The last two edges are the bottom and the top of the solid rows.
        columns.push_back({int(edges[0] - quad[0]), int(edges[2] - quad[0]), int(quad[3] - edges[3]),
                           int(quad[3] - edges[1]), int(quad[3] - edges[5]), int(quad[3] - edges[4])});
    }
    ASSERT_FALSE(columns.empty());
    const bake::Image page = bake::Image::load(folder.path / index["test/art/skyline"]["page"].get<std::string>());
    const std::vector<double> uv = index["test/art/skyline"]["uv"];
    const auto alphaAt = [&](int x, int y) {
        return page.at(std::lround(uv[0] * page.width()) + x, std::lround(uv[1] * page.height()) + y).a;
    };

    int shown = 0, solid = 0, opaque = 0;
    for (int x = 0; x < width; ++x) {
        // The right edge is left out, so a texel where two columns meet belongs to the second one
        // alone.
        const auto holding = std::ranges::find_if(columns, [&](const Column& c) { return c.left <= x && x < c.right; });
        for (int y = 0; y < height; ++y) {
            const bool within = holding != columns.end() && holding->top <= y && y < holding->bottom;
            const bool inSolid = within && holding->solidTop <= y && y < holding->solidBottom;
            shown += within;
            solid += inSolid;
            opaque += alphaAt(x, y) == 255;
            // Filtering here reads the texels around it.
            for (int dy = -1; dy <= 1; ++dy) {
                // The 3 by 3 block is what a sample at this texel can blend. Outside the columns
                // none of it may show, and within solid rows none may be see-through, so a column
                // has to reach a texel past the art and solid rows have to stop a texel short of
                // its edge.
                for (int dx = -1; dx <= 1; ++dx) {
                    const std::uint8_t alpha = alphaAt(x + dx, y + dy);
                    if (!within && alpha > 0) FAIL() << "a texel that shows is left out near " << x << ", " << y;
                    if (inSolid && alpha < 255) FAIL() << "a solid row sees through near " << x << ", " << y;
                }
            }
        }
    }
    // Ground, tower and the square round the moon are 163840 + 40960 + 9216 texels, about 44% of
    // the 1024 by 480 that the art spans. The limit of 60% leaves room for margins and for columns
    // wider than the art.
    EXPECT_LT(shown, width * height * 6 / 10) << "the sky beside the tower is left out";
    EXPECT_GT(solid, opaque * 8 / 10) << "the ground and the tower are mostly solid";
    EXPECT_FALSE(index["test/art/small"].contains("columns")) << "too small to be worth a cut";
}

TEST_F(BakeTest, LeavesNineSlicedSpritesWhole) {
    bakeDrawing("viewBox='0 0 32 32' data-border='1 2 3 4'><circle cx='16' cy='16' r='4'/>");

    // The circle covers only 12 to 20, yet the quad keeps all 32 pixels, since trimming would move
    // the borders.
    EXPECT_THAT(pixels("test/art", "quad"), ElementsAre(-16, -16, 16, 16));
    EXPECT_THAT(pixels("test/art", "border"), ElementsAre(1, 4, 3, 2));
}

TEST_F(BakeTest, TilesRepeatTheirOwnEdgeAndFollowTheSkin) {
    // The two views touch, so a margin copied from the drawing would bring one tile's colour into
    // the other. The second path is red until the skin's rule, which outranks a fill attribute,
    // turns it blue.
    bakeDrawing("viewBox='-8 0 16 8'><view id='a' viewBox='-8 0 8 8'/><view id='b' viewBox='0 0 8 8'/>"
                "<path d='M-8 0h8v8h-8z' fill='red'/><path class='coat' d='M0 0h8v8h-8z' fill='red'/>",
                ".coat { fill: blue }");

    EXPECT_EQ(index["test/art/a"]["opaque"], true);
    // A tile's own texels are 0 to 7, so -2 and 9 both lie two texels out, in the margin.
    for (int outside : {-2, 9}) {
        EXPECT_EQ(texel("test/art/a", outside, outside), kRed);
        EXPECT_EQ(texel("test/art/b", outside, outside), kBlue);
    }
}

TEST_F(BakeTest, SpillsOntoASecondPageAndDropsItWhenItIsNotNeeded) {
    // With two margin texels on each side a sprite takes 1034, and two side by side would need
    // 2068. That is more than 2048, the largest sprite of 2044 with its margins, so the second one
    // starts a new page.
    bakeDrawing("viewBox='0 0 1030 1030'><view id='a' viewBox='0 0 1030 1030'/><view id='b' viewBox='0 0 1030 1030'/>"
                "<rect width='1030' height='1030'/>");
    EXPECT_NE(index["test/art/a"]["page"], index["test/art/b"]["page"]);
    EXPECT_EQ(bake::Image::load(folder.path / "art/test-1.png").width(), 1034);

    // This bake has one small sprite, so the second page left in the folder by the first bake has
    // to be deleted.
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
