/*
 * Reads a route's text into one flat list of steps, with the steps of included files put in where
 * the include stands. An error gains the file, number and text of its line, and again those of
 * each include on the way up, outermost first.
 */
#include "playtest/route/route.h"

#include "engine/storage/files.h"

#include <fmt/format.h>

#include <sstream>

namespace playtest {
namespace {

namespace fs = std::filesystem;

constexpr int kDeepestInclude = 8;

std::string contentOf(const fs::path& file) {
    std::optional<std::string> text = engine::readFile(file);
    if (!text) throw StepError(fmt::format("{} can't be read", file.string()));
    return std::move(*text);
}

void readSteps(const std::string& text, const fs::path& file, int depth, std::vector<Step>& steps) {
    std::istringstream lines(text);
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        // Blank lines count too, so that labels match the file.
        ++number;
        Words words(line);
        if (words.atEnd()) continue;
        const std::string label = fmt::format("{}:{}: {}", file.string(), number, words.text());
        try {
            if (words.accept("include")) {
                // Relative to the file that has the line, not to the outermost one.
                const fs::path included = file.parent_path() / words.word("a file");
                words.requireEnd();
                // The route itself is at depth 0, so eight includes may nest and a ninth is
                // refused.
                if (depth == kDeepestInclude) throw StepError("the includes go round in a circle");
                readSteps(contentOf(included), included, depth + 1, steps);
            } else {
                steps.push_back(Step::read(words));
                steps.back().label = label;
            }
        } catch (const StepError& error) {
            throw StepError(fmt::format("{}: {}", label, error.what()));
        }
    }
}

} // namespace

Route Route::load(const fs::path& file) {
    return parse(contentOf(file), file);
}

// Here `file` only gives the labels and the folder for includes; it isn't read.
Route Route::parse(const std::string& text, const fs::path& file) {
    Route route;
    readSteps(text, file, 0, route.steps);
    return route;
}

} // namespace playtest
