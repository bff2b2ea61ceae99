/*
 * Small components that put a scene in order as it opens: one refits the camera and the canvases,
 * one keeps a single instance of itself across scenes, and one holds a loading screen while
 * chapter select loads in the background.
 */
#include "core/scene_utilities.h"

#include "core/level_manager.h"
#include "core/root_game_manager.h"
#include "engine/graphics/camera.h"
#include "engine/scene/scenes.h"
#include "engine/ui/interface.h"

namespace {

constexpr float kShortestLoadingScreen = 2; // seconds

} // namespace

void TransformExtension::DestoryChildren(engine::Object& parent) {
    for (const auto& child : parent.children()) child->destroy();
}

void ForceUpdateCanvas::start() {
    const auto camera = engine::Camera::main();
    if (const auto fitter = camera ? camera->get<engine::PixelPerfectCamera>() : nullptr) fitter->refit();
    engine::ui::interface().rebuildLayouts();
}

void PlatformManager::awake() {
    // A second instance destroys its own object and returns here, before it can replace the one
    // already registered.
    if (_instance) return object().destroy();
    _instance = this;
    object().keepAcrossScenes();
    if (steamManager) steamManager->object().setActive(false);
}

void PreLoad::start() {
    RootGameManager::restoreTime();
}

void PreLoad::update() {
    timer += engine::deltaTime();
    // The first update only starts the load. Activation is allowed from the second one on, and not
    // before the timer has passed two seconds.
    if (!std::exchange(started, true))
        asyncLoad = engine::scenes().loadInBackground(LevelManager::kChapterSelectScene);
    else if (asyncLoad && timer > kShortestLoadingScreen)
        asyncLoad->allowActivation();
}
