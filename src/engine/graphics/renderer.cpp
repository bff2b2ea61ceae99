#include "engine/graphics/renderer.h"

#include "engine/graphics/batcher.h"
#include "engine/graphics/camera.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// From this depth on, things count as sky: a camera's command buffers run between them and the rest.
constexpr float kBackdropDepth = 50;
/// From this depth on towards the viewer, things are well behind the camera: the game parks them there.
constexpr float kParkingDepth = -100;
/// World units by which a layer still reaches behind what hides it, so that no crack opens between them.
constexpr float kHiddenOverlap = 0.05f;

bool inSky(const Renderer& renderer) {
    return renderer.position().z >= kBackdropDepth;
}

/// Leaves out of `visible` what `cover` hides, if it hides the whole of its lower part.
void hide(Rect& visible, const Rect& cover) {
    if (!cover.contains(visible.min()) || cover.max().x < visible.max().x) return;
    const float bottom =
        cover.max().y >= visible.max().y ? visible.max().y : std::max(cover.max().y - kHiddenOverlap, visible.y);
    visible = Rect::between({visible.x, bottom}, visible.max());
}

/// What shows of each renderer, given from far to near.
struct Uncovered {
    std::vector<Rect> parts;
    /// The world hides the whole sky. The passes after it may still read it, so none of it is left out.
    bool skyHidden = false;
};

/// Such layers as those of a backdrop hide the lower part of all behind them, and painting those pixels would take
/// much of a software renderer's frame.
Uncovered uncoveredParts(std::span<Renderer* const> renderers, const Rect& view) {
    Uncovered uncovered{std::vector<Rect>(renderers.size())};
    Rect visible = view;
    bool sky = false;
    for (std::size_t i = renderers.size(); i-- > 0;) {
        if (inSky(*renderers[i]) && !std::exchange(sky, true)) {
            uncovered.skyHidden = visible.height <= 0;
            visible = view;
        }
        uncovered.parts[i] = visible;
        hide(visible, renderers[i]->opaqueArea());
    }
    return uncovered;
}

} // namespace

void Renderer::describe(Type<Renderer>& type) {
    type.field("color", &Renderer::color)
        .field("additive", &Renderer::additive)
        .field("material", &Renderer::sharedMaterial);
}

Material& Renderer::material() {
    if (!ownMaterial) ownMaterial = sharedMaterial ? *sharedMaterial : Material();
    return *ownMaterial;
}

Brush Renderer::brush() const {
    const Material* const used = ownMaterial ? &*ownMaterial : sharedMaterial;
    if (!used) return {color, additive};
    Brush brush{color, additive, used->shader() ? used : nullptr};
    for (const char* name : {"_Color", "_TintColor"})
        if (!used->getFloats(name).empty()) brush.color *= used->getVector(name);
    return brush;
}

void drawWorld(DrawList& list) {
    const Ref<Camera> camera = Camera::main();
    list.clearColor = camera ? camera->clearColor : Color(0, 0, 0, 1);
    list.skyHidden = false;
    if (!camera) return;
    list.view = camera->view();
    const Rect visible = list.view.bounds();

    std::vector<Renderer*> shown;
    for (const Ref<Renderer>& renderer : stage().findAll<Renderer>())
        if (renderer->activeAndEnabled() && renderer->position().z > kParkingDepth && renderer->brush().color.a > 0 &&
            renderer->showsIn(visible))
            shown.push_back(renderer.get());
    std::ranges::stable_sort(shown, std::greater(), [](const Renderer* renderer) { return renderer->position().z; });

    const Uncovered uncovered = uncoveredParts(shown, visible);
    list.skyHidden = uncovered.skyHidden;
    Batcher backdrop, world;
    Mesh picture;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        Renderer* const renderer = shown[i];
        picture.clear();
        renderer->guarded([&] {
            renderer->willRender(*camera);
            renderer->draw(picture, uncovered.parts[i]);
            (inSky(*renderer) ? backdrop : world).add(picture);
        });
    }
    backdrop.finish(list.backdrop);
    world.finish(list.world);
    camera->addPasses(list);
}

} // namespace engine
