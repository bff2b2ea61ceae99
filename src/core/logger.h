#pragma once

#include <string_view>

/// Reports of things that go wrong harmlessly. The released game keeps quiet about them.
struct Logger {
    template <class... Args>
    static void LogErrorFormat(std::string_view /*category*/, std::string_view /*format*/, const Args&...) {}
};
