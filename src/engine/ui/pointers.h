#pragma once

#include "engine/input/input.h"
#include "engine/ui/button.h"

namespace engine::ui {

/// Hands the mouse and every finger to the controls under them.
class Pointers {
public:
    /// Before the game's frame, so that a button acts in the frame of its press.
    void update();

private:
    struct Press {
        int id;
        Drag path;
        Ref<Button> button;
        Ref<Draggable> draggable;
        bool dragging = false;
        bool mayClick = true;
        bool slides = false;
    };

    void begin(const Pointer& pointer);
    static void move(Press& press, Vec2 position);
    static void slide(Press& press);
    static void end(Press& press);
    static void letGo(Press& press);

    std::vector<Press> presses;
};

} // namespace engine::ui
