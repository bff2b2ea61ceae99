#pragma once

#include "engine/graphics/renderer.h"

/// A dotted line from its object to each of its ends, which shows the player what is tied to what.
class Thread : public engine::Renderer {
public:
    static void describe(engine::Type<Thread>& type);

    void update() override;
    void draw(engine::Mesh& mesh, const engine::Rect& visible) const override;

    /// Entries may be empty.
    std::vector<engine::Ref<engine::Object>> ends;
    /// It is bright, and its dots run towards the ends.
    bool lit = false;

private:
    void drawTo(engine::Vec2 end, engine::Mesh& mesh, const engine::Rect& visible) const;

    const engine::Sprite* sprite = nullptr;
    /// Units from dot to dot.
    float spacing = 0.22f;
    /// How high it arches, as a share of its width. Below 0 it sags.
    float arch = 0;
    /// Units per second at which the dots move while it isn't lit.
    float drift = 0;

    float brightness = 0;
    /// How far the dots have run, in spacings.
    float phase = 0;
};
