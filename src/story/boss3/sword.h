#pragma once

#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
struct Sprite;
} // namespace engine

/// A sword whose chain, when the cat touches it, flies out to the cannon and charges it. Its children are the links.
class AttachBtn : public engine::Component {
public:
    /// One link: it speeds towards its target, brakes when it has overshot, and snaps onto it when close and slow.
    struct Chain {
        /// Shared by all swords; the one that was reset last sets them.
        static inline float acceleration = 0;
        static inline float length = 0;

        static void setup(float newAcceleration, float newLength);

        /// Gives whether it moved.
        bool updatePos();
        bool updatePos(engine::Vec2 target);
        /// One step of falling.
        void physicsUpdate();
        void updateRotation(engine::Vec2 from, engine::Vec2 to) const;

        engine::Ref<engine::Object> transform;
        engine::Vec2 targetPos{0};
        engine::Vec2 velocity{0};
    };

    static void describe(engine::Type<AttachBtn>& type);

    /// Stands it in its place, ready to send its chain to (x, y).
    void reset(float x, float y);
    void showObj(bool show);
    /// The chain bursts, and its links fly to that side.
    void explose(bool left);

    void validate() const override;
    void awake() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

private:
    /// How much of the sag a link takes: none at the ends, and all in the middle.
    float sagOf(std::size_t link) const;
    void arrive();
    bool pullLinks();
    void turnLinks() const;

    /// How it looks touched, and waiting.
    std::array<const engine::Sprite*, 2> sprites{};
    engine::Ref<engine::Animator> landingEffect;
    float chainAcceleration = 0;
    /// Units per second.
    float chainPivotMoveSpeed = 0;
    SingleSoundData _activateSound;

    std::vector<Chain> chains;
    /// The chain's two ends: the cannon's anchor, and the sword's own place.
    engine::Vec2 godPos{0};
    engine::Vec2 targetPos{0};
    /// What the first link follows, from the sword to the anchor.
    engine::Vec2 chainPivot{0};
    /// The way the chain sags.
    engine::Vec2 crossDirection{0};
    /// It has been touched, or has never been stood up.
    bool activing = true;
    bool chainActive = false;
    /// The chain has arrived.
    bool goDown = false;
    float exploseTime = 0;
};
