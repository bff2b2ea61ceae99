#pragma once

#include "engine/scene/gizmos.h"
#include "engine/ui/typeface.h"
#include "host/offscreen.h"

#include <string>

namespace playtest {

/// Draws lines and words over a picture of a part of the world.
class Sketch : public engine::Gizmos {
public:
    Sketch(host::Picture& drawnOn, const engine::Rect& shown);

    void line(engine::Vec2 from, engine::Vec2 to, engine::Color color) override;
    void circle(engine::Vec2 centre, float radius, engine::Color color) override;
    void dot(engine::Vec2 centre, engine::Color color) override;
    /// White on a dark plate.
    void label(engine::Vec2 centre, const std::string& text);

private:
    /// From the top left.
    engine::Vec2 pixelOf(engine::Vec2 point) const;
    void blend(engine::Cell pixel, engine::Color color);

    host::Picture& picture;
    engine::Rect area;
    std::unique_ptr<engine::ui::Typeface> typeface;
};

} // namespace playtest
