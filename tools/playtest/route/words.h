#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace playtest {

/// Why a step can't be read, or can't be done.
class StepError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Nothing unless the whole text is one finite number.
template <class T = float>
std::optional<T> toNumber(std::string_view text) {
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return {};
    return value;
}

/// One line of a route, read word by word. Whatever doesn't fit throws a `StepError`.
class Words {
public:
    /// Drops the comment.
    explicit Words(const std::string& line);

    bool atEnd() const { return next == words.size(); }
    /// Passes over the next word if it is this one.
    bool accept(std::string_view word);
    void require(std::string_view word);
    void requireEnd() const;
    /// `what` says what is wanted here, for the complaint.
    std::string word(std::string_view what);
    float number();
    /// A whole number that isn't negative.
    int count();
    /// The whole line, with single spaces.
    std::string text() const;

private:
    [[noreturn]] void expected(std::string_view what) const;

    std::vector<std::string> words;
    std::size_t next = 0;
};

} // namespace playtest
