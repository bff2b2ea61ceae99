/*
 * Runs one playtest from the command line, prints its result as JSON and turns the outcome into an
 * exit code. main sets up the ErrorLog before run builds the Playthrough, so that errors logged
 * while the game starts count too. A failure during play is logged rather than passed on, so the
 * report still tells what happened up to then.
 */
#include "host/system.h"
#include "playtest/check.h"
#include "playtest/playthrough.h"

#include <set>

namespace {

using namespace playtest;
using Json = nlohmann::ordered_json;

constexpr int kBadArguments = 2;

/// Keeps the errors for the report, and prints all trouble as it happens. What repeats is told once.
class ErrorLog {
public:
    std::vector<std::string> errors;

private:
    void hear(engine::log::Level level, const std::string& message) {
        if (level == engine::log::Level::Info || !told.insert(message).second) return;
        host::printTrouble(level, message);
        if (level == engine::log::Level::Error) errors.push_back(message);
    }

    std::set<std::string> told;
    // Declared last, so that the set and the list exist before a message can arrive and outlive
    // the listener. It is bound to this object, which therefore has to stay in place.
    engine::log::Listener listener{std::bind_front(&ErrorLog::hear, this)};
};

Json run(const Options& options) {
    Playthrough playthrough(options);
    if (options.check) {
        checkAssets();
        return Json::object();
    }

    try {
        playthrough.play();
    } catch (const UsageError&) {
        // A UsageError is a std::exception too, so it has to be caught first to reach main and
        // exit with 2.
        throw;
    } catch (const std::exception& failure) {
        engine::log::error("{}", failure.what());
    }
    Json result = report(playthrough.tally());
    // Errors logged while saving still count, because main reads the log after run returns.
    engine::log::guarded([&] { playthrough.savePictures(); });
    return result;
}

} // namespace

int main(int count, char** arguments) try {
    const Options options = Options::parse(std::vector<std::string>(arguments + 1, arguments + count));
    if (options.help) {
        fmt::print("{}", Options::kUsage);
        return EXIT_SUCCESS;
    }

    ErrorLog log;
    Json result = run(options);
    result["errors"] = log.errors;
    // Invalid UTF-8 in a message is replaced; by default dump would throw and the report would be
    // lost.
    fmt::print("{}\n", result.dump(2, ' ', false, Json::error_handler_t::replace));
    return log.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const UsageError& error) {
    fmt::print(stderr, "playtest: {}\nTry playtest --help.\n", error.what());
    return kBadArguments;
} catch (const std::exception& failure) {
    fmt::print(stderr, "playtest: {}\n", failure.what());
    return EXIT_FAILURE;
}
