/*
 * Splits a line at white space and hands out the words through a cursor, `next`, which moves only
 * when a read succeeds. A failed read throws through `expected`, which can therefore quote the
 * word that didn't fit.
 */
#include "playtest/route/words.h"

#include <fmt/format.h>

#include <sstream>

namespace playtest {

Words::Words(const std::string& line) {
    // Without a '#', `find` gives `npos` and `substr` keeps the whole line.
    std::istringstream stream(line.substr(0, line.find('#')));
    for (std::string word; stream >> word;) words.push_back(word);
}

bool Words::accept(std::string_view word) {
    if (atEnd() || words[next] != word) return false;
    ++next;
    return true;
}

void Words::require(std::string_view word) {
    if (!accept(word)) expected(fmt::format("'{}'", word));
}

void Words::requireEnd() const {
    if (!atEnd()) expected("the end of the line");
}

std::string Words::word(std::string_view what) {
    if (atEnd()) expected(what);
    return words[next++];
}

float Words::number() {
    const std::optional<float> value = atEnd() ? std::nullopt : toNumber(words[next]);
    if (!value) expected("a number");
    ++next;
    return *value;
}

int Words::count() {
    // "1.5" is refused because the parse stops at the point, "-3" by the check for negatives
    // below.
    const std::optional<int> value = atEnd() ? std::nullopt : toNumber<int>(words[next]);
    if (!value || *value < 0) expected("a whole number");
    ++next;
    return *value;
}

std::string Words::text() const {
    return fmt::format("{}", fmt::join(words, " "));
}

void Words::expected(std::string_view what) const {
    throw StepError(atEnd() ? fmt::format("expected {}", what)
                            : fmt::format("expected {}, not '{}'", what, words[next]));
}

} // namespace playtest
