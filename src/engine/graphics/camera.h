#pragma once

#include "engine/graphics/draw_list.h"
#include "engine/scene/component.h"

namespace engine {

/// Image passes that a camera runs once the sky is drawn. It lasts for as long as its maker keeps it.
struct CommandBuffer : Tracked {
    std::string name;
    std::vector<ImagePass> passes;
    /// What every shader may read afterwards, by name.
    std::vector<std::pair<std::string, const Texture*>> globalTextures;
};

/// A component beside a camera that reworks its finished picture, before the interface is drawn.
class ImageEffect : public Component {
public:
    /// Adding nothing leaves the picture as it is.
    virtual void onRenderImage(DrawList& list) = 0;
};

/// Looks straight at the world from its object, and turns with it. Screen points are pixels from the lower left.
class Camera : public Component {
public:
    static void describe(Type<Camera>& type);
    /// The first one that is enabled on an active object.
    static Ref<Camera> main();

    /// Half the view's height, in world units.
    float orthographicSize = 3.6f;
    Color clearColor{0, 0, 0, 1};

    float aspect() const;
    Vec2 halfSize() const { return {orthographicSize * aspect(), orthographicSize}; }
    View view() const { return {xy(), halfSize(), object().angle()}; }
    /// The upright rectangle of the world around all that shows.
    Rect viewRect() const { return view().bounds(); }
    Vec2 worldToScreen(Vec2 point) const;
    Vec2 screenToWorld(Vec2 pixel) const;

    void addCommandBuffer(const Ref<CommandBuffer>& buffer) { buffers.push_back(buffer); }
    void removeCommandBuffer(const Ref<CommandBuffer>& buffer) { std::erase(buffers, buffer); }
    /// Adds the passes of its command buffers and of the image effects beside it.
    void addPasses(DrawList& list);

    void validate() const override;

private:
    float pixelsPerUnit() const;

    std::vector<Ref<CommandBuffer>> buffers;
};

/// Trims the view of the camera beside it by a hair, so that a world unit is a whole number of pixels on any screen.
class PixelPerfectCamera : public Component {
public:
    static void describe(Type<PixelPerfectCamera>& type);

    /// The screen that the art is made for, in pixels.
    Vec2 referenceResolution{1280, 720};

    /// Half the height of the fitted view.
    float orthographicSize() const { return get<Camera>()->orthographicSize; }
    /// Fits at once. It also happens by itself when the screen changes.
    void refit();

    void validate() const override;
    void onEnable() override { refit(); }
    void lateUpdate() override;

private:
    float wantedSize = 0;
    float fittedSize = 0;
    float fittedScreenHeight = 0;
};

} // namespace engine
