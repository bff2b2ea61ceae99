#pragma once

#include "core/activable.h"
#include "engine/base/run_state.h"
#include "engine/scene/component.h"

namespace engine {
class Tilemap;
struct Clip;
struct Template;
} // namespace engine

class Boss2;
class FixCam;

/// The eye's arena: it shuts the cat in for the fight, and lets her out afterwards.
class Boss2Control : public engine::Component, public IActivable {
public:
    static inline engine::Ref<Boss2Control> _instance;

    static void describe(engine::Type<Boss2Control>& type);

    /// Starts the fight, or ends it.
    void Activate(bool fighting) override;

    void validate() const override;
    void awake() override;
    void start() override;

private:
    void beginFight();
    void endFight();
    engine::Routine startBoss();
    void breakFloor(bool withRocks);

    // These last through death reloads.
    static inline bool started = false;
    /// The fight has been won once, which ended its music.
    static inline bool musicStopped = false;
    static const engine::RunState kRunState;

    engine::Ref<Boss2> boss;
    /// Shown for the fight, hidden for it, and shown after it.
    engine::Ref<engine::Object> cannonBtn;
    engine::Ref<engine::Object> startBtn;
    engine::Ref<engine::Object> fishCan;
    /// How far above its point the camera sits in the fight.
    float camYAdjust = 1.5f;
    engine::Ref<FixCam> fixcam;
    std::vector<engine::Ref<engine::Object>> door;
    engine::Ref<engine::Tilemap> tilemap;
    const engine::Template* rockEffect = nullptr;
    const engine::Clip* _platformBreakSound = nullptr;

    /// The start routine has been begun in this scene.
    bool startBossCor = false;
};
