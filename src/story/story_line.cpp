/*
 * Splits a raw line into a trimmed command or a speaker with a text.
 */
#include "story/story_line.h"

#include "core/text/text_files.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr const char* kBlanks = " \t\r";

std::string lowered(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return text;
}

} // namespace

StoryLine::StoryLine(const std::string& line) {
    if (line.starts_with('#')) {
        const std::size_t first = line.find_first_not_of(kBlanks, 1);
        if (first == std::string::npos) throw std::runtime_error("'#' names no command");
        // For "# justWait " the command runs from 2 to 9, which is 8 letters.
        command = line.substr(first, line.find_last_not_of(kBlanks) - first + 1);
        return;
    }

    const std::size_t bar = line.find('|');
    if (bar == std::string::npos) throw std::runtime_error("'" + line + "' has no '|' after its speaker");
    speaker = line.substr(0, bar);
    if (const std::string plain = lowered(speaker); plain == kCat || plain == kGod) speaker = plain;
    // Text ends at a second bar, so "cat|Hi|note" gives "Hi". Without one the count is huge and
    // substr stops at the line's end.
    text = withLineBreaks(line.substr(bar + 1, line.find('|', bar + 1) - bar - 1));
}
