#pragma once

#include "core/activable.h"
#include "core/audio/sound_records.h"
#include "engine/base/run_state.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
class ParticleSystem;
class Tilemap;
} // namespace engine

class FirstPlayHider;

/// The thing from under the bed. Once woken it chases the cat to the right and eats the level as it goes.
class Boss1 : public engine::Component, public IActivable {
public:
    static void describe(engine::Type<Boss1>& type);

    /// True wakes it.
    void Activate(bool on) override;

    void validate() const override;
    void awake() override;
    void start() override;
    void update() override;
    void onCollisionEnter(const engine::Collision& collision) override { onCollisionStay(collision); }
    void onCollisionStay(const engine::Collision& collision) override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

private:
    // Animation events.
    void triggerCollider(int jawsClosing) { closing = jawsClosing == 1; }
    void Bite();

    engine::Routine wake();
    engine::Routine giveUp();
    void moveOn();
    static void startMusic();

    void eatMapObject(engine::Object& meal);
    void eatTiles(const engine::Collision& collision);
    void eat(engine::Object& meal);
    void showBreak(engine::Vec2 point);

    // These last through death reloads.
    static inline bool started = false;
    /// It has given up once, which ended its music.
    static inline bool musicStopped = false;
    static const engine::RunState kRunState;

    const engine::Clip* beforeBattleMusic = nullptr;
    SingleSoundData _biteSound;
    /// Units per second, while the cat is near.
    float speed = 0;
    /// The x at which it gives up.
    float stopPos = 0;
    float leaveWaitSecond = 5;
    engine::Ref<engine::Object> tilemapGameObject;
    engine::Ref<engine::Object> breakEffectHolder;
    std::vector<engine::Ref<FirstPlayHider>> firstPlayHiders;
    std::vector<engine::Ref<engine::Object>> skipBreakPlatform;
    /// Breaks that show nothing, after each that does.
    int skipCount = 1;

    engine::Ref<engine::Tilemap> tilemap;
    engine::Ref<engine::Animator> animator;
    std::vector<engine::Ref<engine::ParticleSystem>> breakEffects;
    std::size_t breakEffectIndex = 0;
    int skipCounter = 0;
    bool move = false;
    /// The jaws are closing.
    bool closing = false;
    /// The chase is over.
    bool stop = false;
    bool checkPointActivated = false;
};
