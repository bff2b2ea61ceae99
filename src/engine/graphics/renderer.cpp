#include "engine/graphics/renderer.h"

#include "engine/graphics/camera.h"
#include "engine/scene/stage.h"

namespace engine {
namespace {

/// From this depth on, things count as sky: a camera's command buffers run between them and the rest.
constexpr float kBackdropDepth = 50;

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
    return {color, additive, used && used->shader() ? used : nullptr};
}

void drawWorld(DrawList& list) {
    const Ref<Camera> camera = Camera::main();
    list.clearColor = camera ? camera->clearColor : Color(0, 0, 0, 1);
    if (!camera) return;
    list.view = camera->view();
    const Rect visible = list.view.bounds();

    std::vector<Renderer*> shown;
    for (const Ref<Renderer>& renderer : stage().findAll<Renderer>())
        if (renderer->activeAndEnabled() && renderer->color.a > 0 && renderer->showsIn(visible))
            shown.push_back(renderer.get());
    std::ranges::stable_sort(shown, std::greater(), [](const Renderer* renderer) { return renderer->position().z; });

    for (Renderer* renderer : shown) {
        renderer->guarded([&] {
            renderer->willRender(*camera);
            renderer->draw(renderer->position().z >= kBackdropDepth ? list.backdrop : list.world, visible);
        });
    }
    camera->addPasses(list);
}

} // namespace engine
