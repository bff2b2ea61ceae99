/*
 * Reads a saved picture through the page stream, with and without a thread, and checks the strips
 * that come out. The fixture writes the page into a temporary folder; readAll() calls take() until
 * the stream has finished or failed, and gets nothing from it while no strip is ready. One test
 * damages the file first, another lets the stream go before its end.
 */
#include "engine/storage/files.h"
#include "host/offscreen.h"
#include "host/page_stream.h"
#include "support/engine_test.h"

#include <thread>

namespace {

using engine::Texture;
using host::PageStream;

class PageStreamTest : public EngineTest {
protected:
    /// Tall enough for several strips, with a row of its own colour for each, half of them half clear.
    PageStreamTest() {
        page.size = {3, 150};
        for (int y = 0; y < page.size.y; ++y)
            for (int x = 0; x < page.size.x; ++x) page.pixels.push_back({y, 2 * x, 100, y % 2 ? 255 : 128});
        page.save(file);
    }

    /// Everything the stream gives, row by row.
    static std::vector<Texture::Texel> readAll(PageStream& stream) {
        std::vector<Texture::Texel> texels;
        while (!stream.finished() && !stream.failed())
            if (const auto strip = stream.take()) {
                // Strips must come in order and without gaps: each starts at the row after those
                // already read.
                EXPECT_EQ(static_cast<std::size_t>(strip->firstRow) * stream.size().x, texels.size());
                texels.insert(texels.end(), strip->texels.begin(), strip->texels.end());
            }
        return texels;
    }

    // Declared before file, which is initialised from its path.
    TemporaryFolder folder;
    const std::filesystem::path file = folder.path / "page.png";
    host::Picture page;
};

TEST_F(PageStreamTest, GivesThePageInStripsWithItsColoursMultipliedByTheirAlpha) {
    for (const bool threaded : {false, true}) {
        PageStream stream(file, threaded);
        const std::vector<Texture::Texel> texels = readAll(stream);
        EXPECT_EQ(stream.size(), page.size);
        ASSERT_EQ(texels.size(), page.pixels.size()) << threaded;
        EXPECT_EQ(texels[3 * 7 + 2], Texture::Texel(7, 4, 100, 255));
        // Row 140 is even and so half clear: (140, 2, 100) * 128 / 255 rounds to (70, 1, 50). Row
        // 7 above is opaque and unchanged.
        EXPECT_EQ(texels[3 * 140 + 1], Texture::Texel(70, 1, 50, 128));
    }
    PageStream blueFirst(file, false, SIZE_MAX, PageStream::Order::Bgra);
    const std::vector<Texture::Texel> texels = readAll(blueFirst);
    ASSERT_EQ(texels.size(), page.pixels.size());
    EXPECT_EQ(texels[3 * 140 + 1], Texture::Texel(50, 1, 70, 128));
}

TEST_F(PageStreamTest, ADamagedPageIsReportedAndFails) {
    const std::string whole = engine::readFile(file).value();
    for (const std::string& damaged : {std::string("not a picture"), whole.substr(0, whole.size() / 2)}) {
        engine::replaceFile(file, damaged);
        for (const bool threaded : {false, true}) {
            PageStream stream(file, threaded);
            readAll(stream);
            EXPECT_TRUE(stream.failed());
            // Taken within the loop, so each stream must give exactly one error, threaded or not.
            EXPECT_THAT(takeErrors(), testing::ElementsAre(testing::HasSubstr("page.png"))) << threaded;
        }
    }
}

TEST_F(PageStreamTest, ReadsNoFurtherAheadThanAskedAndStopsWhenLetGoHalfWay) {
    // A strip at a time, so the thread is waiting for the first to be taken when the stream goes.
    PageStream stream(file, true, 1);
    std::optional<PageStream::Strip> first;
    while (!(first = stream.take())) std::this_thread::yield();
    EXPECT_EQ(first->firstRow, 0);
    // More strips are to come, and the test ends here, so the stream's destructor has to stop the
    // waiting thread for the test to return.
    EXPECT_FALSE(stream.finished());
}

} // namespace
