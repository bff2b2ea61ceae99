/*
 * Decodes a PNG into strips of premultiplied rows and queues them for the caller. With a worker
 * thread, opening and decoding run there, and `take` only collects what is ready; without one, the
 * constructor opens the file and each `take` decodes a strip itself. The mutex guards the queue
 * and the state both sides look at, while the reader and `rowsRead` belong to whichever side
 * decodes.
 */
#include "host/page_stream.h"

#include "engine/base/log.h"

#include <png.h>

#include <cstdio>

namespace host {
namespace {

using engine::Texture;

constexpr int kStripRows = 64;

/// Filtering straight alpha would give every outline a fringe.
void premultiply(std::span<Texture::Texel> texels) {
    // Adding 127 before dividing rounds to the nearest: 200 at alpha 127 is 99.6, and becomes 100.
    // Texels that are opaque or all zero would come out unchanged, so they are skipped.
    for (Texture::Texel& texel : texels) {
        if (texel.a == UINT8_MAX || texel == Texture::Texel(0)) continue;
        const auto scaled = [&](int channel) { return (channel * texel.a + UINT8_MAX / 2) / UINT8_MAX; };
        texel = {scaled(texel.r), scaled(texel.g), scaled(texel.b), texel.a};
    }
}

// libpng requires that its error handler never return. The jump lands in whichever function below
// last called `setjmp`, so each must set its own before calling libpng; jumping into one that has
// returned is undefined.
[[noreturn]] void complain(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

void ignore(png_structp, png_const_charp) {}

// libpng leaves these two by a long jump when the file is damaged, so they hold nothing that needs destroying.

bool readHeader(png_structp png, png_infop info, PageStream::Order order) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_info(png, info);
    // Whatever the file holds arrives as eight bits of each colour and then alpha.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_gray_to_rgb(png);
    // Only files without any transparency of their own get this opaque alpha.
    png_set_add_alpha(png, UINT8_MAX, PNG_FILLER_AFTER);
    if (order == PageStream::Order::Bgra) png_set_bgr(png);
    // From here on libpng's rows are four bytes to a texel, as `readRow` needs to write straight
    // into texels.
    png_read_update_info(png, info);
    return true;
}

bool readRow(png_structp png, Texture::Texel* row) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_read_row(png, reinterpret_cast<png_bytep>(row), nullptr);
    return true;
}

} // namespace

/// The file as libpng reads it, row by row. One thread at a time may use it.
class PageStream::Reader {
public:
    explicit Reader(const std::filesystem::path& file)
        : name(file.string()), source(std::fopen(file.c_str(), "rb"), std::fclose),
          png(png_create_read_struct(PNG_LIBPNG_VER_STRING, &complaint, complain, ignore)),
          info(png ? png_create_info_struct(png) : nullptr) {}

    ~Reader() { png_destroy_read_struct(&png, &info, nullptr); }

    /// Zero when it can't be read, and `complaint` says why.
    Texture::Size open(Order order) {
        if (!source || !info) {
            complaint = "can't be opened";
            return Texture::Size(0);
        }
        png_init_io(png, source.get());
        if (!readHeader(png, info, order)) return Texture::Size(0);
        // Baked pages are never interlaced, and such a file can't be read a row at a time.
        if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE) {
            complaint = "is interlaced";
            return Texture::Size(0);
        }
        return {png_get_image_width(png, info), png_get_image_height(png, info)};
    }

    bool read(Texture::Texel* row) { return readRow(png, row); }

    const std::string name;
    // Must stay declared before `png`, which is given its address for `complain` to write to.
    std::string complaint;

private:
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> source;
    png_structp png;
    png_infop info;
};

PageStream::PageStream(const std::filesystem::path& file, bool threaded, std::size_t bytesAhead, Order order)
    : reader(std::make_unique<Reader>(file)), bytesAhead(bytesAhead) {
    // Copies `order`, since the worker may run this after the constructor has returned.
    const auto open = [this, order] {
        const Texture::Size size = reader->open(order);
        if (size.x <= 0 || size.y <= 0) engine::log::error("{}: {}", reader->name, reader->complaint);
        const std::lock_guard lock(mutex);
        extent = size;
        broken = size.x <= 0 || size.y <= 0;
    };
    if (threaded) {
        worker = std::thread([this, open] {
            open();
            readAhead();
        });
    } else {
        open();
    }
}

// The flag is set under the lock so that a worker about to sleep can't miss the wake-up. One in
// the middle of a strip finishes it first, and the join keeps the members alive until then.
PageStream::~PageStream() {
    {
        const std::lock_guard lock(mutex);
        stopping = true;
    }
    taken.notify_all();
    if (worker.joinable()) worker.join();
}

Texture::Size PageStream::size() {
    const std::lock_guard lock(mutex);
    return extent;
}

bool PageStream::failed() {
    const std::lock_guard lock(mutex);
    return broken;
}

// Nothing comes back when no strip is ready yet, when all have been taken, or when the file is
// broken and the queue is empty; `finished` and `failed` tell these apart.
std::optional<PageStream::Strip> PageStream::take() {
    if (!worker.joinable()) readStrip();
    std::optional<Strip> strip;
    {
        const std::lock_guard lock(mutex);
        if (ready.empty()) return std::nullopt;
        strip = std::move(ready.front());
        ready.pop_front();
        rowsTaken += static_cast<int>(strip->texels.size()) / extent.x;
    }
    taken.notify_all();
    return strip;
}

// Counts rows taken, not rows decoded, so strips still queued keep it false. A damaged page never
// finishes.
bool PageStream::finished() {
    const std::lock_guard lock(mutex);
    return !broken && extent.y > 0 && rowsTaken == extent.y;
}

void PageStream::readAhead() {
    for (;;) {
        {
            std::unique_lock lock(mutex);
            const std::size_t stripBytes = kStripRows * sizeof(Texture::Texel) * extent.x;
            // Tested before each strip, so the queue may pass the limit by less than one strip. At
            // 1000 texels wide a strip is 256,000 bytes: with a limit of 1,048,576, four strips
            // still allow a fifth, and then the worker waits for `take`.
            taken.wait(lock, [&] { return stopping || ready.size() * stripBytes < bytesAhead; });
            if (stopping) return;
        }
        if (!readStrip()) return;
    }
}

bool PageStream::readStrip() {
    Texture::Size size;
    {
        const std::lock_guard lock(mutex);
        if (broken) return false;
        // Copied so that decoding runs without the lock, and the caller can go on taking strips
        // meanwhile.
        size = extent;
    }
    // The last strip may be shorter: 150 rows come as 64, 64 and 22.
    const int rows = std::min(kStripRows, size.y - rowsRead);
    if (rows <= 0) return false;

    Strip strip{rowsRead, std::vector<Texture::Texel>(static_cast<std::size_t>(rows) * size.x)};
    for (int row = 0; row < rows; ++row) {
        if (reader->read(&strip.texels[static_cast<std::size_t>(row) * size.x])) continue;
        // The strip being read is dropped whole, but those queued earlier can still be taken.
        engine::log::error("{}: damaged after {} rows: {}", reader->name, rowsRead + row, reader->complaint);
        const std::lock_guard lock(mutex);
        broken = true;
        return false;
    }
    premultiply(strip.texels);
    rowsRead += rows;
    const std::lock_guard lock(mutex);
    ready.push_back(std::move(strip));
    return true;
}

} // namespace host
