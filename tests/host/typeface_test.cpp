/*
 * Checks the shipped fonts' kerning, measures and drawn glyphs against each other, and that a file
 * which is no font is refused with an exception.
 */
#include "engine/storage/files.h"
#include "host/fonts/typeface.h"
#include "support/engine_test.h"

namespace {

using engine::ui::Typeface;

std::unique_ptr<Typeface> shipped(const std::string& name) {
    return host::openTypeface(buildFolder() / "baked/fonts" / (name + ".ttf"));
}

TEST(TypefaceTest, KernedPairsCloseUpAndOthersDoNot) {
    const std::unique_ptr<Typeface> face = shipped("regular");
    // In ems too: -0.02 is two pixels at a hundred pixels to the em.
    for (const std::string_view pair : {"AV", "To", "LT"}) EXPECT_LT(face->kerning(pair[0], pair[1]), -0.02f) << pair;
    for (const std::string_view pair : {"oo", "ab", "HH"})
        EXPECT_NEAR(face->kerning(pair[0], pair[1]), 0, 1e-4f) << pair;
}

// Lengths come in ems, so a capital drawn at a hundred pixels to the em stands as tall as the face says.
TEST(TypefaceTest, MeasuresInEmsThatMatchWhatItDraws) {
    for (const std::string name : {"regular", "bold"}) {
        const std::unique_ptr<Typeface> face = shipped(name);
        EXPECT_GT(face->advance(U'H'), face->advance(U'i')) << name;
        EXPECT_GT(face->advance(U'i'), 0.1f) << name;
        EXPECT_LT(face->advance(U'H'), 1.f) << name;
        constexpr int kPixelsPerEm = 100;
        const engine::ui::GlyphPicture capital = face->draw(U'H', kPixelsPerEm);
        // An H is flat at top and bottom, so its picture should be as tall as the capital height,
        // within two pixels.
        EXPECT_NEAR(capital.size.y, face->capitalHeight() * kPixelsPerEm, 2) << name;
        // Looser, 25 pixels, because the advance also holds the blank space at the letter's sides.
        EXPECT_NEAR(capital.size.x, face->advance(U'H') * kPixelsPerEm, 0.25 * kPixelsPerEm) << name;
        EXPECT_TRUE(face->has(U'A')) << name;
        // A character outside these fonts must be reported as lacking.
        EXPECT_FALSE(face->has(U'\U0001F431')) << name;
    }
}

TEST(TypefaceTest, AFileThatIsNoFontIsRefused) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "broken.ttf";
    engine::replaceFile(file, "not a font");
    EXPECT_THROW(host::openTypeface(file), std::runtime_error);
}

} // namespace
