#include "engine/scene/scenes.h"

#include "engine/base/log.h"
#include "engine/scene/stage.h"

#include <malloc.h>

namespace engine {

SceneLoad::SceneLoad(std::string sceneName)
    : name(std::move(sceneName)),
      plan(std::async(std::launch::async, [wanted = name] { return &assets().get<ScenePlan>(wanted); })) {}

void Scenes::load(const std::string& name) {
    dropBackgroundLoad();
    // The frame that asks for the change is still to be painted and shown, which leaves time to read the file.
    wanted = std::make_unique<SceneLoad>(name);
}

Ref<SceneLoad> Scenes::loadInBackground(const std::string& name) {
    dropBackgroundLoad();
    background = std::make_unique<SceneLoad>(name);
    return background.get();
}

void Scenes::dropBackgroundLoad() {
    if (const auto dropped = std::move(background)) dropped->ended();
}

bool Scenes::switchIfDue() {
    if (const auto load = std::move(wanted)) {
        // The old scene may have asked for another load since, and it must not be the new one's.
        dropBackgroundLoad();
        return enter(load->name, [&] { return load->plan.get(); });
    }
    if (!background || !background->allowed) return false;

    // Waiting for a slow read here keeps the frame of the change the same on every machine.
    const auto load = std::move(background);
    load->ended();
    return enter(load->name, [&] { return load->plan.get(); });
}

bool Scenes::enter(const std::string& name, const std::function<const ScenePlan*()>& plan) {
    return log::guarded([&] {
        const ScenePlan* scene = plan();
        const std::string left = std::exchange(active, name);
        ++count;
        stage().load(scene->objects);
        // The stage keeps nothing of a plan, so the one left need only stay if it is being read for what comes next.
        // A reload keeps its plan.
        if (left != name && !(background && background->name == left)) assets().forget<ScenePlan>(left);
        // The scene left has freed memory all through the heap, which the allocator would otherwise hold on to for
        // good. Giving it back takes about a millisecond.
        malloc_trim(0);
    });
}

} // namespace engine
