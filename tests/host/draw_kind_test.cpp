/*
 * Checks the text lines that name kinds of draw by shader, blending, target and the textures read.
 * The first tests parse single lines and sort textures by size. Those on the fixture read the
 * whole list from the assets, either the shipped one or one put in its place by provide(). A bad
 * line becomes an error, which takeErrors() collects, and doesn't spoil the rest of the list.
 */
#include "host/draw_kind.h"
#include "support/engine_test.h"

#include <set>

namespace {

using host::DrawKind;
using Kind = host::GlImage::Kind;

TEST(DrawKindTest, ALineIsReadAsItIsWrittenAndNothingElsePassesForOne) {
    for (const std::string_view line : {"draw sprite opaque screen colour:1x1", "draw water blended screen",
                                        "draw portal blended image colour:3x2 ink:2x3"}) {
        const std::optional<DrawKind> kind = DrawKind::parse(line);
        ASSERT_TRUE(kind) << line;
        EXPECT_EQ(kind->describe(), line);
    }
    // Two spaces are read as one.
    const std::optional<DrawKind> portal = DrawKind::parse("draw  portal blended image colour:3x2 ink:2x3");
    ASSERT_TRUE(portal);
    EXPECT_EQ(portal->shader, "portal");
    EXPECT_TRUE(portal->blended);
    EXPECT_EQ(portal->into, DrawKind::Surface::Image);
    EXPECT_THAT(portal->reads,
                testing::ElementsAre(DrawKind::Read{Kind::Colour, 3, 2}, DrawKind::Read{Kind::Ink, 2, 3}));

    // A 1 is valid only as 1x1, so 1x2 is refused, and so are a missing side, a third one and a
    // sign.
    for (const std::string_view line :
         {"", "draw sprite opaque", "paint sprite opaque screen", "draw sprite sideways screen",
          "draw sprite opaque window", "draw sprite opaque screen paint:3x3", "draw sprite opaque screen colour:4x2",
          "draw sprite opaque screen colour:1x2", "draw sprite opaque screen colour:3x",
          "draw sprite opaque screen ink", "draw sprite opaque screen colour:3x3x3",
          "draw sprite opaque screen colour:-2x2"})
        EXPECT_FALSE(DrawKind::parse(line)) << line;
}

TEST(DrawKindTest, TexturesAreToldApartByFormatFilterAndWhetherEachSideIsAPowerOfTwo) {
    struct Case {
        engine::Texture::Size size;
        DrawKind::Read read;
    };
    // 1x1 is kept for a single texel. Otherwise a side gives 2 for a power of two and 3 for any
    // other, so 1 x 4 is 2x2 and 2045 x 1024 is 3x2.
    for (const auto& [size, read] : {Case{{1, 1}, {Kind::Colour, 1, 1}}, Case{{1, 4}, {Kind::Colour, 2, 2}},
                                     Case{{1024, 1024}, {Kind::Colour, 2, 2}}, Case{{2045, 1024}, {Kind::Colour, 3, 2}},
                                     Case{{1280, 720}, {Kind::Colour, 3, 3}}})
        EXPECT_EQ(DrawKind::read(Kind::Colour, size), read) << size.x << "x" << size.y;
    EXPECT_EQ(DrawKind::read(Kind::Ink, {1, 1}), (DrawKind::Read{Kind::Ink, 1, 1}));
}

class ShippedDrawKinds : public EngineTest {};

TEST_F(ShippedDrawKinds, EachIsADrawOfAShippedShaderAndNoneIsListedTwice) {
    const std::vector<DrawKind> listed = DrawKind::listed();
    EXPECT_THAT(takeErrors(), testing::IsEmpty());
    // An empty list would pass the checks below.
    ASSERT_THAT(listed, testing::Not(testing::IsEmpty()));
    EXPECT_EQ(std::set(listed.begin(), listed.end()).size(), listed.size());
    for (const DrawKind& kind : listed)
        EXPECT_TRUE(engine::assets().exists("shaders/" + kind.shader + ".frag")) << kind.describe();
}

TEST_F(ShippedDrawKinds, ALineThatIsNoKindOfDrawIsReportedAndTheRestAreKept) {
    engine::assets().provide(DrawKind::kList, "# kinds\n\ndraw sprite opaque screen\ndraw sprite\n");
    EXPECT_EQ(DrawKind::listed().size(), 1u);
    // Comments and blank lines are skipped but counted, so the short line is the fourth.
    EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("line 4 is no kind of draw")));
}

} // namespace
