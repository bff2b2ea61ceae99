#pragma once

#include "engine/data/reader.h"

#include <variant>

namespace engine {

/// What a message can carry and an animation can drive. Enumerations travel as numbers and assets as addresses.
using Value = std::variant<std::monostate, bool, int, float, Vec2, Vec3, Vec4, std::string, const void*>;

template <class T>
using StoredAs = std::conditional_t<std::is_enum_v<T>, int, std::conditional_t<std::is_pointer_v<T>, const void*, T>>;

template <class T>
concept FitsValue = requires(StoredAs<T> stored) {
    Value(std::in_place_type<StoredAs<T>>, stored);
};

template <FitsValue T>
Value toValue(const T& value) {
    return Value(std::in_place_type<StoredAs<T>>, static_cast<StoredAs<T>>(value));
}

template <FitsValue T>
T fromValue(const Value& value) {
    return static_cast<T>(std::get<StoredAs<T>>(value));
}

template <FitsValue T>
Value readValue(const Data& data) {
    return toValue(read<T>(data));
}

} // namespace engine
