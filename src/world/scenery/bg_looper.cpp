#include "world/scenery/bg_looper.h"

#include "engine/graphics/camera.h"

namespace {

/// World units that a tile must be past the camera's centre, so that the two don't leap to and fro.
constexpr float kSlack = 0.1f;

} // namespace

void bgLooper::validate() const {
    if (object().childCount() < bgChild.size()) throw std::invalid_argument("a bgLooper needs two children");
}

void bgLooper::start() {
    bgChild = {object().child(0), object().child(1)};
    offset = 2 * bgChild[1]->local().position.x;
}

void bgLooper::update() {
    for (const auto& tile : bgChild) tile->move(moveSpeed * engine::deltaTime());

    const engine::Ref<engine::Camera> camera = engine::Camera::main();
    if (!camera) return;
    const auto fromCamera = [&](const engine::Object& tile) {
        return tile.local().position.x + xy().x - camera->xy().x;
    };
    engine::Object& ahead = *bgChild[index];
    engine::Object& behind = *bgChild[1 - index];
    if (fromCamera(ahead) < -kSlack) {
        behind.move({offset, 0});
        index = 1 - index;
    } else if (fromCamera(behind) > kSlack) {
        ahead.move({-offset, 0});
        index = 1 - index;
    }
}
