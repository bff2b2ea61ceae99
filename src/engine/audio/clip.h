#pragma once

#include <filesystem>
#include <string>

namespace engine {

/// A baked sound, such as `music/level-1` or `effects/jump`. The engine knows how long it is; only the host reads it.
struct Clip {
    static Clip load(const std::string& name);

    std::string name;
    std::filesystem::path file;
    /// In seconds; always above 0.
    float length = 0;
};

} // namespace engine
