/*
 * Turns data into plain values: flags, numbers, strings, vectors, colours, cells and rectangles.
 * The vector readers hand each list item back to the number readers, so an item meets the same
 * checks as a lone number. What doesn't fit goes to `fail` on the data it came from, and the code
 * after relies on that call not returning.
 */
#include "engine/data/reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine {
namespace {

// The whole text must be used up, so "12px" fails, as do "3.5" for an int, an empty text, a
// leading plus and a number too big for its type.
template <class Number, class... Base>
bool parse(std::string_view text, Number& value, Base... base) {
    const auto [end, error] = std::from_chars(text.begin(), text.end(), value, base...);
    return error == std::errc() && end == text.end();
}

// With `fewest` at 2, a Vec3 takes `[1, 2]` and its z keeps what it held before.
template <class Vector>
void readNumbers(const Data& data, Vector& value, std::size_t fewest) {
    const auto items = data.items();
    const auto most = static_cast<std::size_t>(Vector::length());
    if (items.size() < fewest || items.size() > most) data.fail(fmt::format("expected a list of {} numbers", most));
    for (std::size_t i = 0; i < items.size(); ++i) readPlain(items[i], value[static_cast<int>(i)]);
}

Color readColor(const Data& data) {
    // Full opacity is filled in: '#ff8000' becomes '#ff8000ff' and reads as about (1, 0.5, 0, 1).
    const std::string digits = data.text().size() == 7 ? data.text() + "ff" : data.text();
    std::uint32_t bits = 0;
    if (digits.size() != 9 || digits[0] != '#' || !parse(std::string_view(digits).substr(1), bits, 16))
        data.fail(fmt::format("'{}' is not a colour", data.text()));
    return Color(bits >> 24, bits >> 16 & 0xff, bits >> 8 & 0xff, bits & 0xff) / 255.f;
}

} // namespace

void readPlain(const Data& data, bool& value) {
    value = readChoice(data, std::array{"false", "true"}) == 1;
}

void readPlain(const Data& data, int& value) {
    if (!parse(data.text(), value)) data.fail(fmt::format("'{}' is not a whole number", data.text()));
}

void readPlain(const Data& data, float& value) {
    // `from_chars` also accepts "inf" and "nan", so a parsed number still has to be finite.
    if (!parse(data.text(), value) || !std::isfinite(value))
        data.fail(fmt::format("'{}' is not a number", data.text()));
}

void readPlain(const Data& data, std::string& value) {
    value = data ? data.text() : "";
}

void readPlain(const Data& data, Vec2& value) {
    if (data.isText())
        value = Vec2(read<float>(data));
    else
        readNumbers(data, value, 2);
}

void readPlain(const Data& data, Vec3& value) {
    readNumbers(data, value, 2);
}

void readPlain(const Data& data, Vec4& value) {
    if (data.isText())
        value = readColor(data);
    else
        readNumbers(data, value, 4);
}

void readPlain(const Data& data, Cell& value) {
    readNumbers(data, value, 2);
}

void readPlain(const Data& data, Rect& value) {
    Vec4 numbers{};
    readNumbers(data, numbers, 4);
    value = {numbers[0], numbers[1], numbers[2], numbers[3]};
}

void readPlain(const Data& data, Data& value) {
    value = data;
}

std::size_t readChoice(const Data& data, std::span<const char* const> choices) {
    // Compares characters, not addresses. The index found is what `Reader` casts to an
    // enumeration, so the names must stand in the order of its values.
    const auto found = std::ranges::find(choices, data.text());
    if (found == choices.end()) data.fail(fmt::format("'{}' is not one of {}", data.text(), fmt::join(choices, ", ")));
    return static_cast<std::size_t>(found - choices.begin());
}

} // namespace engine
