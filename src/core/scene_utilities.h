#pragma once

#include "engine/scene/component.h"

namespace engine {
class SceneLoad;
}

namespace TransformExtension {
void DestoryChildren(engine::Object& parent);
}

namespace VectorSwizzleExtensions {
inline engine::Vec2 xy(engine::Vec3 v) {
    return {v.x, v.y};
}
} // namespace VectorSwizzleExtensions

/// Fits the camera and lays out every canvas before a menu's first frame is drawn.
class ForceUpdateCanvas : public engine::Component {
public:
    void start() override;
};

/// Stands for a desktop store, which the game doesn't use.
class SteamManager : public engine::Component {
public:
    static bool Initialized() { return false; }
};

/// Stays for the whole run, and switches off the store that this platform lacks.
class PlatformManager : public engine::Component {
public:
    static inline engine::Ref<PlatformManager> _instance;

    static void describe(engine::Type<PlatformManager>& type) {
        type.field("steamManager", &PlatformManager::steamManager);
    }

    void awake() override;

private:
    engine::Ref<SteamManager> steamManager;
};

/// Shows its scene for a moment while chapter select loads behind it.
class PreLoad : public engine::Component {
public:
    void start() override;
    void update() override;

private:
    engine::Ref<engine::SceneLoad> asyncLoad;
    float timer = 0;
    bool started = false;
};
