#pragma once

#include "engine/graphics/renderer.h"
#include "world/platforms/platform.h"

/// Marks out the path of the platform above it in the tree, so that the player can see where it will go.
class PlatformTrack : public engine::Renderer {
public:
    static void describe(engine::Type<PlatformTrack>& type);

    void draw(engine::Mesh& mesh, const engine::Rect& visible) const override;
    void validate() const override;

private:
    /// Along the way, and at each point of the path.
    const engine::Sprite* dot = nullptr;
    const engine::Sprite* stop = nullptr;
    /// From the platform's origin to where the track seems to hold it.
    engine::Vec2 offset{0};
};
