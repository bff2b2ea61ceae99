#pragma once

#include "engine/base/event.h"
#include "engine/graphics/material.h"
#include "engine/graphics/sprite.h"
#include "engine/scene/component.h"

namespace engine {

class Camera;

/// Something in the world that shows while it is enabled. The far ones are drawn first, and those at one depth in the
/// order they were made.
class Renderer : public Component {
public:
    static void describe(Type<Renderer>& type);

    Color color = kWhite;
    /// Adds light to what lies behind instead of covering it.
    bool additive = false;

    /// Its own copy of its material, made at the first call.
    Material& material();
    /// Its colour is `color` times the material's "_Color" and "_TintColor".
    Brush brush() const;

    /// Whether any of it may lie in that part of the world.
    virtual bool showsIn(const Rect& /*visible*/) const { return true; }
    /// A part of the world that it hides completely; usually empty.
    virtual Rect opaqueArea() const { return {}; }
    virtual void draw(Mesh& mesh, const Rect& visible) const = 0;

    /// It is in the camera's view, and about to be drawn.
    Event<Camera&> willRender;

private:
    const Material* sharedMaterial = nullptr;
    std::optional<Material> ownMaterial;
};

/// Adds what the main camera sees.
void drawWorld(DrawList& list);

} // namespace engine
