#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace host {

constexpr int kSampleRate = 44100; // Hz
constexpr int kStereo = 2;

/// The samples of a baked clip, left and right in turn. Throws when the file can't be read or has another format.
/// Any thread may call it.
std::vector<std::int16_t> decodeClip(const std::filesystem::path& file);

} // namespace host
