#pragma once

#include "engine/engine.h"
#include "host/offscreen.h"

#include <gmock/gmock.h>

#include <algorithm>

/// Draws a running engine with no display, at the size of its device's screen.
class Photographer {
public:
    host::Picture shoot(engine::Engine& running) {
        running.draw(list);
        return offscreen.render(list, engine::device().screenSize);
    }

    engine::DrawList list;
    host::Offscreen offscreen;
};

/// The same picture, give or take rounding: the software driver may paint a rectangle in either of two ways, which
/// can differ by a level or two.
inline bool alike(const host::Picture& one, const host::Picture& other) {
    constexpr int kRounding = 3;
    return one.size == other.size && std::ranges::equal(one.pixels, other.pixels, [](auto first, auto second) {
               return glm::all(
                   glm::lessThanEqual(glm::abs(glm::ivec4(first) - glm::ivec4(second)), glm::ivec4(kRounding)));
           });
}

/// A pixel, give or take rounding.
MATCHER_P3(IsColor, red, green, blue, "") {
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - red) <= 3 && std::abs(arg.g - green) <= 3 && std::abs(arg.b - blue) <= 3;
}
