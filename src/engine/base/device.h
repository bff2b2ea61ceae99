#pragma once

#include "engine/base/service.h"
#include "engine/math/vector.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

namespace engine {

/// What the host tells the game about the machine.
struct DeviceFacts {
    /// In pixels.
    Vec2 screenSize{1280, 720};
    /// Played with fingers: the on-screen controls are wanted.
    bool touch = false;
    /// The system's language as two small letters.
    std::string language = "en";
    std::string version = "0";
    /// Where the player's files live. When empty, nothing is kept.
    std::filesystem::path dataFolder;
    std::function<std::chrono::system_clock::time_point()> now = [] { return std::chrono::system_clock::now(); };
    std::function<void(const std::string& address)> openPage = [](const std::string&) {};
};

/// The machine, and the game's few wishes to it.
class Device : public DeviceFacts, public Service<Device> {
public:
    static constexpr int kDefaultFrameRate = -1;

    explicit Device(DeviceFacts facts) : DeviceFacts(std::move(facts)) {}

    float aspect() const { return screenSize.x / screenSize.y; }

    /// Ends the program after this frame.
    void quit() { quitWanted = true; }
    bool quitting() const { return quitWanted; }

    int targetFrameRate = kDefaultFrameRate;

private:
    bool quitWanted = false;
};

inline Device& device() {
    return Device::current();
}

} // namespace engine
