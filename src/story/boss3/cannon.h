#pragma once

#include "core/audio/sound_records.h"
#include "world/blocks/block.h"

namespace engine {
class Animator;
class AudioSource;
} // namespace engine

class AttachBtn;
class Boss3Hitter;

/// The only thing that can hurt the god. Once both swords have charged it, it takes the cat in and fires her at him.
class Boss3Cannon : public Block {
public:
    static inline engine::Ref<Boss3Cannon> _instance;

    static void describe(engine::Type<Boss3Cannon>& type);

    /// A sword's chain has arrived.
    void chagreIt();
    /// Empties it, and stands the swords up again.
    void reset();
    void resetCannon();
    /// Takes the swords out of the arena.
    void resetPrepare();
    void showAttachBtn(bool show);
    /// The next shot is the intro's: the story fires it, and it costs the god nothing.
    void waitStoryBeforeShoot() { waitForStory = true; }

    void PlayShootAnimation();
    void startShoot();
    void endShoot();
    void resetPos();

    bool conditionCheck() const override;
    void selectObject(bool on, const engine::Ref<Block>& lastObject) override;

    void validate() const override;
    void awake() override;
    void update() override;

private:
    enum class Step { ToGod, ToTop, BackToGod, ToGround, Landed, Over };

    void takeCatIn() const;
    void chargeUp();
    void updateSlowMotion();
    void fly();
    void hitGod();
    void finishShot();

    engine::Ref<engine::Animator> animator;
    /// The cat in flight: a sprite, with particles on its first child.
    engine::Ref<engine::Object> ball;
    std::array<engine::Ref<AttachBtn>, 2> attachBtns;
    engine::Ref<Boss3Hitter> hitEffect;
    engine::Ref<engine::Object> godTrans;
    /// The heights at which the ball lands and turns.
    float groundHeight = 0;
    float maxHeight = 0;
    /// Units per second on the way up; it falls at half that.
    float shootSpeed = 0;
    SingleSoundData _chainBtnSpawnSound, _chainBreakSound, _enterSound, _chargeSound, _shootSound;
    engine::Ref<engine::AudioSource> _chargingLoop;

    engine::Vec3 initialPos{0};
    int charge = 0;
    /// The cat is inside.
    bool activing = false;
    bool waitForStory = false;
    bool shooting = false;
    Step shootingStep = Step::ToGod;
    // Seconds left: of the charge-up, of the slow motion (on real time), and of the hush after she lands.
    float shakeTime = 0;
    float ScaleTimer = 0;
    float endTimer = 0;
};

/// A display of a cannon's charge.
class Boss3CannonCharger : public engine::Component {
public:
    static inline engine::Ref<Boss3CannonCharger> _instance;

    static void describe(engine::Type<Boss3CannonCharger>& type);

    void reset();
    void charge();

    void start() override { _instance = this; }

private:
    engine::Ref<engine::Animator> cannon;
    int level = 0;
};
