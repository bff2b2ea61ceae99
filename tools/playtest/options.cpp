/*
 * Turns the command line into an Options value or throws a UsageError that quotes what was wrong.
 * Options::parse walks the arguments once, and an option that takes a value also uses up the
 * argument after it. The helpers check numbers, dates and sizes for form and range. Rules between
 * options are checked after the loop, so they hold in whatever order the options came. Whether the
 * scene or the route file exists is left to the playthrough.
 */
#include "playtest/options.h"

#include "playtest/route/words.h"

#include <fmt/format.h>

#include <limits>

namespace playtest {
namespace {

constexpr int kLongestLag = 600;     // frames
constexpr int kLargestScreen = 8192; // pixels

// Both bounds are inclusive. T follows from the bounds unless it is spelled out: years are read as
// int, months and days as unsigned, which is what the chrono types take.
template <class T>
T wholeNumber(std::string_view text, T least = 0, T most = std::numeric_limits<T>::max()) {
    const std::optional<T> value = toNumber<T>(text);
    if (!value || *value < least || *value > most)
        throw UsageError(fmt::format("'{}' is not a whole number from {} to {}", text, least, most));
    return *value;
}

std::chrono::sys_days parseDate(std::string_view text) {
    using namespace std::chrono;
    // The length and the hyphens are checked first, so the fixed positions below exist and the day
    // is exactly two characters long.
    if (text.size() == std::string_view("YYYY-MM-DD").size() && text[4] == '-' && text[7] == '-') {
        // The years that the system's clock can hold.
        const year_month_day date{year(wholeNumber(text.substr(0, 4), 1970, 2200)),
                                  month(wholeNumber<unsigned>(text.substr(5, 2))),
                                  day(wholeNumber<unsigned>(text.substr(8)))};
        // The parts can be numbers and still be no day of the calendar: 2030-02-30 gets this far
        // and then falls through to the error.
        if (date.ok()) return date;
    }
    throw UsageError(fmt::format("'{}' is not a date such as 2030-01-31", text));
}

engine::Cell parseSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == text.npos) throw UsageError(fmt::format("'{}' is not a size such as 1280x720", text));
    // Neither side can be zero, so there is always a picture to render.
    return {wholeNumber(text.substr(0, cross), 1, kLargestScreen),
            wholeNumber(text.substr(cross + 1), 1, kLargestScreen)};
}

} // namespace

// The defaults in brackets repeat those of Options, and the exit codes repeat what main returns,
// so a change there has to be made here as well.
const char* const Options::kUsage =
    R"(Usage: playtest [--scene NAME] [--route FILE | --monkey SEED] [--frames N] [OPTION]...
       playtest --check

Runs the whole game without a window and prints a report as JSON.

  --scene NAME       pass through the title and begin in this scene
  --route FILE       play these steps (see docs/levels.md)
  --monkey SEED      press buttons and tap at random, for a minute unless --frames says otherwise
  --frames N         stop after N frames
  --data DIR         keep the save here; otherwise it is fresh and thrown away
  --date YYYY-MM-DD  the day that the game sees
  --seed N           the seed of the game's random numbers (0)
  --size WxH         the screen in pixels (1280x720)
  --touch            play with fingers on the on-screen controls
  --lag N            deliver every press and release N frames late
  --shot FILE.png    save the last frame
  --map FILE.png     save the whole level, with colliders, names and gizmos
  --trace            print where each step ends to standard error
  --check            load every asset and list every error

Exit code: 0; 1 when a step failed or an error was logged; 2 for bad arguments.
)";

Options Options::parse(std::span<const std::string> arguments) {
    Options options;
    for (auto next = arguments.begin(); next != arguments.end();) {
        // This steps past the name at once, so value() finds the option's value at next and the
        // loop goes on behind it.
        const std::string& name = *next++;
        const auto value = [&]() -> const std::string& {
            // An empty value counts as a missing one. Elsewhere an empty scene, route or picture
            // path means that the option wasn't given, so it mustn't come from an explicit
            // argument.
            if (next == arguments.end() || next->empty()) throw UsageError(name + " needs a value");
            return *next++;
        };
        // clang-format off
        if (name == "--scene") options.scene = value();
        else if (name == "--route") options.route = value();
        else if (name == "--monkey") options.monkey = wholeNumber<std::uint64_t>(value());
        else if (name == "--frames") options.frames = wholeNumber<int>(value());
        else if (name == "--data") options.data = value();
        else if (name == "--date") options.date = parseDate(value());
        else if (name == "--seed") options.seed = wholeNumber<std::uint64_t>(value());
        else if (name == "--size") options.size = parseSize(value());
        else if (name == "--touch") options.touch = true;
        else if (name == "--lag") options.lag = wholeNumber(value(), 0, kLongestLag);
        else if (name == "--shot") options.shot = value();
        else if (name == "--map") options.map = value();
        else if (name == "--trace") options.trace = true;
        else if (name == "--check") options.check = true;
        else if (name == "--help") options.help = true;
        else throw UsageError(fmt::format("there is no option '{}'", name));
        // clang-format on
    }
    // The seed is an optional, so --monkey 0 counts as a monkey too.
    if (options.monkey && !options.route.empty()) throw UsageError("--route and --monkey exclude each other");
    // This counts arguments, not options that were set, so even --check --check is refused.
    if (options.check && arguments.size() > 1) throw UsageError("--check takes no other options");
    return options;
}

} // namespace playtest
