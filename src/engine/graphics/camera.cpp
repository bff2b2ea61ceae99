/*
 * Converts between world and screen, collects a camera's image passes and fits its view to whole
 * pixels. Both conversions use one scale, taken from the screen's height and the view's half
 * height. `PixelPerfectCamera` works by writing that half height, so the conversions follow its
 * fit.
 */
#include "engine/graphics/camera.h"

#include "engine/base/device.h"
#include "engine/scene/stage.h"

namespace engine {

void Camera::describe(Type<Camera>& type) {
    type.field("orthographicSize", &Camera::orthographicSize).field("clearColor", &Camera::clearColor);
}

Ref<Camera> Camera::main() {
    // Not `activeAndEnabled`: those who wake before the camera must find it too.
    const auto usable = [](const Ref<Camera>& camera) {
        return camera && camera->enabled() && camera->object().active();
    };
    static Ref<Camera> known;
    // The known camera stays the main one while it is usable, even if another comes before it in
    // the list.
    if (usable(known)) return known;
    const auto all = stage().findAll<Camera>();
    const auto first = std::ranges::find_if(all, usable);
    return known = first == all.end() ? nullptr : *first;
}

void Camera::validate() const {
    // `pixelsPerUnit` divides by this size.
    if (orthographicSize <= 0) throw std::invalid_argument("orthographicSize must be above 0");
}

float Camera::aspect() const {
    return device().aspect();
}

float Camera::pixelsPerUnit() const {
    return device().screenSize.y / (2 * orthographicSize);
}

Vec2 Camera::worldToScreen(Vec2 point) const {
    // On a 1280 by 720 screen with size 3.6 a unit is 100 pixels, so a point one unit right of an
    // unturned camera lands at (740, 360). `screenToWorld` undoes the same steps in reverse.
    return device().screenSize / 2.f + rotated(point - xy(), -object().angle()) * pixelsPerUnit();
}

Vec2 Camera::screenToWorld(Vec2 pixel) const {
    return xy() + rotated((pixel - device().screenSize / 2.f) / pixelsPerUnit(), object().angle());
}

void Camera::addPasses(DrawList& list) {
    // A buffer that its maker has let go tests as null, and must be gone before the loop uses it.
    std::erase_if(buffers, [](const Ref<CommandBuffer>& buffer) { return !buffer; });
    for (const Ref<CommandBuffer>& buffer : buffers) {
        std::ranges::copy(buffer->passes, std::back_inserter(list.afterSky));
        std::ranges::copy(buffer->globalTextures, std::back_inserter(list.globalTextures));
    }
    for (const Ref<ImageEffect>& effect : object().getAll<ImageEffect>())
        if (effect->activeAndEnabled()) effect->guarded([&] { effect->onRenderImage(list); });
}

void PixelPerfectCamera::describe(Type<PixelPerfectCamera>& type) {
    type.field("referenceResolution", &PixelPerfectCamera::referenceResolution);
}

void PixelPerfectCamera::validate() const {
    // `refit` uses the camera without testing for it.
    if (!get<Camera>()) throw std::invalid_argument("PixelPerfectCamera needs a Camera beside it");
}

void PixelPerfectCamera::refit() {
    float& size = get<Camera>()->orthographicSize;
    // A size that isn't the one we left is somebody's new wish.
    if (size != fittedSize) wantedSize = size;
    fittedScreenHeight = device().screenSize.y;

    // Rounding up never shows more of the world than was asked for.
    constexpr float kRoundingSlack = 1e-3f;
    const float exact = fittedScreenHeight / (2 * wantedSize);
    // At height 768 and size 3.6, 106.67 pixels a unit become 107 and the size about 3.589. The
    // slack keeps a rounding error such as 100.0005 from becoming 101.
    const float whole = std::ceil(exact - kRoundingSlack);
    size = fittedSize = whole - exact > kRoundingSlack ? fittedScreenHeight / (2 * whole) : wantedSize;
}

void PixelPerfectCamera::lateUpdate() {
    if (device().screenSize.y != fittedScreenHeight) refit();
}

} // namespace engine
