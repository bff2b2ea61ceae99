#pragma once

#include "engine/data/data.h"
#include "engine/math/vector.h"

#include <array>
#include <map>
#include <optional>

namespace engine {

class Object;

/// Turns data into a `T`. `owner` is the object being made, from which names of other objects are looked up; it is null
/// outside scenes and templates. Specialise this to let fields have a new type.
template <class T>
struct Reader;

template <class T>
void read(const Data& data, T& value, Object* owner = nullptr) {
    Reader<T>::read(data, value, owner);
}

template <class T>
T read(const Data& data) {
    T value{};
    read(data, value);
    return value;
}

/// The value, or `fallback` where the data has none.
template <class T>
T readOr(const Data& data, T fallback) {
    if (data) read(data, fallback);
    return fallback;
}

void readPlain(const Data& data, bool& value);
void readPlain(const Data& data, int& value);
void readPlain(const Data& data, float& value);
void readPlain(const Data& data, std::string& value);
/// `[x, y]`, or one number for both.
void readPlain(const Data& data, Vec2& value);
/// `[x, y, z]`, or `[x, y]`, which keeps z.
void readPlain(const Data& data, Vec3& value);
/// Four numbers, or a colour as `'#rrggbb'` or `'#rrggbbaa'`.
void readPlain(const Data& data, Vec4& value);
void readPlain(const Data& data, Cell& value);
/// `[x, y, width, height]`
void readPlain(const Data& data, Rect& value);
void readPlain(const Data& data, Data& value);
std::size_t readChoice(const Data& data, std::span<const char* const> choices);

template <class T>
concept Plain = requires(const Data& data, T& value) {
    readPlain(data, value);
};

/// An enumeration that counts up from 0 and lists its names beside itself (as a friend, when it is inside a class):
///
///     constexpr auto enumNames(Mode) { return std::array{"show", "hide"}; }
template <class T>
concept NamedEnum = std::is_enum_v<T> && requires(T value) {
    enumNames(value);
};

template <NamedEnum T>
std::string nameOf(T value) {
    return enumNames(value).at(static_cast<std::size_t>(value));
}

template <Plain T>
struct Reader<T> {
    static void read(const Data& data, T& value, Object*) { readPlain(data, value); }
};

template <NamedEnum T>
struct Reader<T> {
    static void read(const Data& data, T& value, Object*) {
        value = static_cast<T>(readChoice(data, enumNames(value)));
    }
};

template <class T>
struct Reader<std::optional<T>> {
    static void read(const Data& data, std::optional<T>& value, Object* owner) {
        value.reset();
        if (data) engine::read(data, value.emplace(), owner);
    }
};

template <class T>
struct Reader<std::vector<T>> {
    static void read(const Data& data, std::vector<T>& values, Object* owner) {
        values.clear();
        for (const Data& item : data.oneOrMany()) engine::read(item, values.emplace_back(), owner);
    }
};

template <class T, std::size_t Size>
struct Reader<std::array<T, Size>> {
    static void read(const Data& data, std::array<T, Size>& values, Object* owner) {
        if (data.items().size() != Size) data.fail("expected a list of " + std::to_string(Size));
        for (std::size_t i = 0; i < Size; ++i) engine::read(data.items()[i], values[i], owner);
    }
};

template <class T, class Less>
struct Reader<std::map<std::string, T, Less>> {
    static void read(const Data& data, std::map<std::string, T, Less>& values, Object* owner) {
        for (const auto& [key, value] : data.entries()) engine::read(value, values[key.text()], owner);
    }
};

} // namespace engine
