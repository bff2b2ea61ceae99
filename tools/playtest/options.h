#pragma once

#include "engine/math/vector.h"

#include <chrono>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

namespace playtest {

/// The command line is wrong.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the command line asks for.
struct Options {
    static const char* const kUsage;

    /// Without the program's name. Throws a `UsageError`.
    static Options parse(std::span<const std::string> arguments);

    std::string scene;
    std::filesystem::path route;
    std::optional<std::uint64_t> monkey;
    std::optional<int> frames;
    std::filesystem::path data;
    std::optional<std::chrono::sys_days> date;
    std::uint64_t seed = 0;
    engine::Cell size{1280, 720};
    bool touch = false;
    int lag = 0;
    std::filesystem::path shot;
    std::filesystem::path map;
    bool trace = false;
    bool check = false;
    bool help = false;
};

} // namespace playtest
