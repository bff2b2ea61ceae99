#pragma once

#include "engine/math/vector.h"

#include <array>

namespace engine::ui {

enum class Alignment { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };
constexpr auto enumNames(Alignment) {
    return std::array{"top-left", "top",         "top-right", "left",        "centre",
                      "right",    "bottom-left", "bottom",    "bottom-right"};
}

/// How much of the spare room goes to the left of the content, and how much above it.
inline Vec2 spareShare(Alignment alignment) {
    const int index = static_cast<int>(alignment);
    return Vec2(index % 3, index / 3) / 2.f;
}

} // namespace engine::ui
