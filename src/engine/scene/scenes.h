#pragma once

#include "engine/base/event.h"
#include "engine/scene/scene_plan.h"

#include <future>

namespace engine {

/// A scene being read in the background. One that was asked for as such is not entered until that is allowed.
class SceneLoad : public Tracked {
public:
    explicit SceneLoad(std::string sceneName);

    void allowActivation() { allowed = true; }
    bool activationAllowed() const { return allowed; }

    /// The scene has been entered, or the load was dropped. A `Ref` to the load is false from then on.
    Event<> ended;

private:
    friend class Scenes;
    std::string name;
    std::future<const ScenePlan*> plan;
    bool allowed = false;
};

/// Which scene is on the stage, and which comes next. Scenes change between frames.
class Scenes : public Service<Scenes> {
public:
    const std::string& activeName() const { return active; }
    /// How many scenes have been entered, reloads included.
    int entered() const { return count; }

    /// Changes to the scene before the next frame, and drops any background load. Its file is read in the meantime.
    void load(const std::string& name);
    /// Takes the place of any earlier background load.
    Ref<SceneLoad> loadInBackground(const std::string& name);

    /// The next frame begins with another scene.
    bool changeDue() const { return wanted || (background && background->allowed); }
    /// Makes the change that is due, if any, and gives whether it did. A scene that can't be read is logged, and the
    /// present one stays.
    bool switchIfDue();

private:
    void dropBackgroundLoad();
    bool enter(const std::string& name, const std::function<const ScenePlan*()>& plan);

    std::string active;
    int count = 0;
    std::unique_ptr<SceneLoad> wanted;
    std::unique_ptr<SceneLoad> background;
};

inline Scenes& scenes() {
    return Scenes::current();
}

} // namespace engine
