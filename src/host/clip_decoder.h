#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

namespace host {

constexpr int kSampleRate = 44100; // Hz
constexpr int kStereo = 2;

/// Reads a baked clip's samples in order, left and right in turn. Throws when the file can't be read or has another
/// format. Any thread may use one.
class ClipReader {
public:
    explicit ClipReader(const std::filesystem::path& file);
    ~ClipReader();
    ClipReader(const ClipReader&) = delete;
    ClipReader& operator=(const ClipReader&) = delete;

    std::size_t samples() const { return total; }
    /// Fills as much of `into` as the clip has left, and gives how many samples that was.
    std::size_t read(std::span<std::int16_t> into);

private:
    struct Stream;
    std::unique_ptr<Stream> stream;
    std::filesystem::path file;
    std::size_t total = 0;
};

/// The whole of a baked clip. Any thread may call it.
std::vector<std::int16_t> decodeClip(const std::filesystem::path& file);

} // namespace host
