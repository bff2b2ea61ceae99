#pragma once

#include <fmt/format.h>

#include <exception>
#include <functional>
#include <string>

/// Any thread may log. An error is a fault of ours and fails a playtest; a warning is trouble on the player's machine.
namespace engine::log {

enum class Level { Info, Warning, Error };

void write(Level level, const std::string& message);

template <class... Args>
void info(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void warning(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void error(fmt::format_string<Args...> format, Args&&... args) {
    write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Runs `work`, logging what it throws as an error. Gives whether it ran to its end.
template <class Work>
bool guarded(Work&& work) {
    try {
        work();
        return true;
    } catch (const std::exception& failure) {
        write(Level::Error, failure.what());
        return false;
    }
}

/// Hears every message for as long as it exists.
class Listener {
public:
    using Handler = std::function<void(Level, const std::string&)>;

    explicit Listener(Handler onMessage);
    ~Listener();
    Listener(const Listener&) = delete;
    Listener& operator=(const Listener&) = delete;

private:
    friend void write(Level, const std::string&);
    Handler handler;
};

} // namespace engine::log
