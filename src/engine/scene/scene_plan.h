#pragma once

#include "engine/scene/template.h"

namespace engine {

/// A scene as its file in `assets/scenes/` or `assets/levels/` gives it, with its base and its map worked in.
struct ScenePlan {
    static ScenePlan load(const std::string& name);
    /// The names of all scenes, bases included.
    static std::vector<std::string> names();

    std::vector<Template> objects;
    /// What each character of a map stands for.
    std::map<char, Data> legend;
    /// How many units the tiles on a map's rim go on beyond it, so that the camera never sees where they end.
    float margin = 0;
    /// The part of the world that the map covers.
    Rect area;
};

} // namespace engine
