#include "host/system.h"

#include <SDL.h>
#include <malloc.h>

namespace host {
namespace {

namespace fs = std::filesystem;

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

std::vector<fs::path> assetRoots() {
    const fs::path programs = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programs.parent_path() / "share" / "lanternpaw";
    for (const fs::path& folder : {programs, installed})
        if (fs::is_directory(folder / "assets")) return {folder / "assets", folder / "baked"};
    throw std::runtime_error(
        fmt::format("the game's assets are neither in {} nor in {}", programs.string(), installed.string()));
}

fs::path userDataFolder() {
    if (const fs::path data = environment("XDG_DATA_HOME"); data.is_absolute()) return data / "lanternpaw";
    if (const fs::path home = environment("HOME"); !home.empty()) return home / ".local" / "share" / "lanternpaw";
    return {};
}

std::string systemLanguage() {
    // Read by hand, since the locale need not be installed for its name to say what the player reads.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const std::string locale = environment(variable);
        if (locale.empty()) continue;
        const std::string language = locale.substr(0, locale.find_first_of("_.@"));
        return language == "C" || language == "POSIX" ? "en" : language;
    }
    return "en";
}

void openPage(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) engine::log::warning("{} can't be opened: {}", address, SDL_GetError());
}

void returnLargeBlocksWhenFreed() {
    // Left alone, the allocator raises this bound to the largest block it has seen, and each thread then hoards its
    // own.
    constexpr int kLargeBlock = 1 << 20; // bytes
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
}

void printTrouble(engine::log::Level level, const std::string& message) {
    using engine::log::Level;
    if (level != Level::Info) fmt::print(stderr, "{}: {}\n", level == Level::Error ? "error" : "warning", message);
}

} // namespace host
