#include "host/clip_decoder.h"

#include <fmt/format.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <bit>
#include <memory>

namespace host {

// The mixer can decode Vorbis itself, but holds the audio lock all the while, which would stall both the sound and the
// main loop for the length of a track's decoding.
std::vector<std::int16_t> decodeClip(const std::filesystem::path& file) {
    const auto unreadable = [&] { return std::runtime_error(fmt::format("{} is not a playable clip", file.string())); };

    OggVorbis_File stream;
    if (ov_fopen(file.c_str(), &stream) != 0) throw unreadable();
    const std::unique_ptr<OggVorbis_File, int (*)(OggVorbis_File*)> closer(&stream, ov_clear);
    const vorbis_info& format = *ov_info(&stream, -1);
    const ogg_int64_t frames = ov_pcm_total(&stream, -1);
    if (format.rate != kSampleRate || format.channels != kStereo || frames <= 0) throw unreadable();

    std::vector<std::int16_t> samples(frames * kStereo);
    char* const bytes = reinterpret_cast<char*>(samples.data());
    const int size = static_cast<int>(samples.size() * sizeof(std::int16_t));
    for (int filled = 0; filled < size;) {
        const long count = ov_read(&stream, bytes + filled, size - filled, std::endian::native == std::endian::big,
                                   sizeof(std::int16_t), /*signed*/ true, nullptr);
        if (count <= 0) throw unreadable();
        filled += static_cast<int>(count);
    }
    return samples;
}

} // namespace host
