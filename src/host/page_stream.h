#pragma once

#include "engine/graphics/texture.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace host {

/// A baked page, read a strip of rows at a time with its colours multiplied by their alpha. On its own thread it reads
/// only so far ahead of the one who takes them, so that a large page need never be held whole beside its texture.
class PageStream {
public:
    /// The order of a texel's channels. Alpha always comes last.
    enum class Order { Rgba, Bgra };

    struct Strip {
        int firstRow = 0;
        std::vector<engine::Texture::Texel> texels;
    };

    /// Without `threaded`, each strip is read when it is asked for. The thread waits while it holds `bytesAhead` that
    /// haven't been taken.
    PageStream(const std::filesystem::path& file, bool threaded, std::size_t bytesAhead = SIZE_MAX,
               Order order = Order::Rgba);
    ~PageStream();
    PageStream(const PageStream&) = delete;
    PageStream& operator=(const PageStream&) = delete;

    /// Zero until the size is known.
    engine::Texture::Size size();
    /// The file is not a page that can be read; this is logged once.
    bool failed();
    /// The next strip, once it has been read.
    std::optional<Strip> take();
    /// Every strip has been taken.
    bool finished();

private:
    class Reader;

    void readAhead();
    /// Reads the next strip into `ready`; false once there is none.
    bool readStrip();

    std::unique_ptr<Reader> reader;
    const std::size_t bytesAhead;
    std::mutex mutex;
    std::condition_variable taken;
    std::deque<Strip> ready;
    engine::Texture::Size extent{0};
    /// Counted by whoever reads.
    int rowsRead = 0;
    int rowsTaken = 0;
    bool broken = false;
    bool stopping = false;
    std::thread worker;
};

} // namespace host
