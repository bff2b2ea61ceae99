#pragma once

#include "engine/graphics/renderer.h"

class PressurePlate;

/// A ring of pips that shows how much of a plate's time is left, or how much of its delay has passed.
class TimerDial : public engine::Renderer {
public:
    static void describe(engine::Type<TimerDial>& type);

    void draw(engine::Mesh& mesh, const engine::Rect& visible) const override;

private:
    engine::Ref<PressurePlate> plate;
    const engine::Sprite* pip = nullptr;
    float radius = 0.15f;
};
