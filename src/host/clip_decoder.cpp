/*
 * Decodes Ogg Vorbis files of one fixed rate and channel count into 16-bit samples. A `ClipReader`
 * checks the format on opening and then reads on from where the last `read` stopped; `decodeClip`
 * uses one to take the whole clip at once. A bad file, a bad format and a failed read all end in
 * the same exception, which names the file.
 */
#include "host/clip_decoder.h"

#include <fmt/format.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>

namespace host {
namespace {

std::runtime_error unreadable(const std::filesystem::path& file) {
    return std::runtime_error(fmt::format("{} is not a playable clip", file.string()));
}

} // namespace

struct ClipReader::Stream {
    // This also runs when the reader's constructor throws after opening, since the stream is by
    // then a finished member.
    ~Stream() {
        if (open) ov_clear(&file);
    }

    OggVorbis_File file{};
    bool open = false;
};

ClipReader::ClipReader(const std::filesystem::path& clipFile) : file(clipFile) {
    stream = std::make_unique<Stream>();
    stream->open = ov_fopen(file.c_str(), &stream->file) == 0;
    if (!stream->open) throw unreadable(file);
    const vorbis_info& format = *ov_info(&stream->file, -1);
    const ogg_int64_t frames = ov_pcm_total(&stream->file, -1);
    if (format.rate != kSampleRate || format.channels != kStereo || frames <= 0) throw unreadable(file);
    // The library counts a frame for both channels together: one second is 44100 frames but 88200
    // samples.
    total = static_cast<std::size_t>(frames) * kStereo;
}

ClipReader::~ClipReader() = default;

std::size_t ClipReader::read(std::span<std::int16_t> into) {
    char* const bytes = reinterpret_cast<char*>(into.data());
    const auto size = static_cast<long>(into.size_bytes());
    long filled = 0;
    // `ov_read` may give less than was asked for, so it is called until the buffer is full or the
    // clip ends with a count of 0. `filled` counts bytes.
    while (filled < size) {
        const long count =
            ov_read(&stream->file, bytes + filled, static_cast<int>(size - filled),
                    std::endian::native == std::endian::big, sizeof(std::int16_t), /*signed*/ true, nullptr);
        if (count < 0) throw unreadable(file);
        if (count == 0) break;
        filled += count;
    }
    return static_cast<std::size_t>(filled) / sizeof(std::int16_t);
}

// The mixer can decode Vorbis itself, but holds the audio lock all the while, which would stall both the sound and the
// main loop for the length of a track's decoding.
std::vector<std::int16_t> decodeClip(const std::filesystem::path& file) {
    ClipReader reader(file);
    std::vector<std::int16_t> samples(reader.samples());
    // A clip that ends before its announced length is refused, not padded with silence.
    if (reader.read(samples) != samples.size()) throw unreadable(file);
    return samples;
}

} // namespace host
