/*
 * Finds the route files, plays a level while collecting the errors it logs, and runs such work in
 * a child process that hands back only text. Failures of that process come back as text starting
 * with "error", which callers can test for.
 */
#include "playtest/level_play.h"

#include "engine/base/log.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <regex>
#include <set>

namespace fs = std::filesystem;

std::vector<std::string> routeNames(bool ofLevels) {
    const std::regex level(R"(level\d+-\d+)");
    // Sorted, as a folder is listed in no fixed order.
    std::set<std::string> names;
    for (const fs::path& file : std::vector<fs::path>(fs::directory_iterator(ROUTES_FOLDER), {}))
        if (file.extension() == ".route" && std::regex_match(file.stem().string(), level) == ofLevels)
            names.insert(file.stem());
    return {names.begin(), names.end()};
}

fs::path routeFile(const std::string& name) {
    return fs::path(ROUTES_FOLDER) / (name + ".route");
}

std::string testName(const testing::TestParamInfo<std::string>& route) {
    // Test names allow only letters, digits and underscores: level1-15 becomes level1_15.
    return std::regex_replace(route.param, std::regex(R"(\W)"), "_");
}

std::vector<std::string> playLevel(const std::string& level, const playtest::Playthrough::Driver& driver) {
    using namespace std::chrono;
    std::vector<std::string> errors;
    const engine::log::Listener listener([&](engine::log::Level kind, const std::string& message) {
        if (kind == engine::log::Level::Error) errors.push_back(message);
    });
    // A fixed date, so that a run doesn't depend on the day.
    playtest::Playthrough playthrough({.scene = level, .date = sys_days(year(2030) / January / 1)});
    playthrough.play(driver);
    return errors;
}

std::string apart(const std::function<std::string()>& work) {
    std::array<int, 2> channel{};
    if (pipe(channel.data()) != 0) return "error: no pipe";
    const pid_t child = fork();
    if (child < 0) return "error: no fork";
    if (child == 0) {
        close(channel[0]);
        std::string told;
        try {
            told = work();
        } catch (const std::exception& failure) {
            told = fmt::format("error: {}", failure.what());
        }
        const bool whole = write(channel[1], told.data(), told.size()) == static_cast<ssize_t>(told.size());
        // Leaves without running the destructors and exit handlers copied from the parent.
        _exit(whole ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    // Reading ends only when no write end is open, this one included.
    close(channel[1]);
    std::string told;
    std::array<char, 4096> buffer{};
    for (ssize_t got; (got = read(channel[0], buffer.data(), buffer.size())) > 0;)
        told.append(buffer.data(), static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    // Waits only after reading, or a text larger than the pipe holds would block the child for
    // good.
    waitpid(child, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS)
        return fmt::format("error: it ended with {}", status);
    return told;
}

void expectFaultsAsListed(const std::set<std::string>& stillFailing, const std::string& level,
                          const std::vector<std::string>& faults) {
    // A listed level must still have faults, so the list can't go stale.
    if (stillFailing.contains(level))
        EXPECT_THAT(faults, testing::Not(testing::IsEmpty())) << "it has none now: strike it off the list";
    else
        EXPECT_THAT(faults, testing::IsEmpty());
}
