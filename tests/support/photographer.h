#pragma once

#include "engine/engine.h"
#include "host/offscreen.h"

#include <gmock/gmock.h>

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

/// A pixel, give or take rounding.
MATCHER_P3(IsColor, red, green, blue, "") {
    *result_listener << "which is " << +arg.r << ", " << +arg.g << ", " << +arg.b;
    return std::abs(arg.r - red) <= 3 && std::abs(arg.g - green) <= 3 && std::abs(arg.b - blue) <= 3;
}
