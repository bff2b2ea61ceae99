#pragma once

#include "engine/scene/component.h"

namespace engine {
class Animator;
class AudioSource;
class ParticleSystem;
class SpriteRenderer;
struct Clip;
struct Sprite;
} // namespace engine

/// A chapter's hidden postcard. It hums louder as the cat comes near; taken, it stops the game to show its picture.
class Collection : public engine::Component {
public:
    /// Seconds from the end of the dissolve to its removal. They are scaled, so it outlasts its show.
    static constexpr float TOTAL_ANIMATION_SEC = 1;

    static void describe(engine::Type<Collection>& type);
    static bool hasCollected(const std::string& chapter);
    static bool hasCollected(int chapter) { return hasCollected(std::to_string(chapter)); }

    void storyEnd();
    void animationEnd();

    void awake() override;
    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;

private:
    void showDissolve();
    engine::Routine collectionAnimation();

    const engine::Clip* collectionSound = nullptr;
    const engine::Sprite* collectionPhoto = nullptr;
    /// Its hum follows the cat's distance.
    bool soundControll = true;
    engine::Ref<engine::AudioSource> audioSource;
    float minDistance = 0;
    float maxDistance = 0;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<engine::ParticleSystem> particleSystemNormal;
    engine::Ref<engine::ParticleSystem> particleSystemDissolve;
    engine::Ref<engine::Animator> dissolveAnimator;
    float dissolveAmount = 0;

    float baseVolume = 0;
    std::string chapter;
    bool collected = false;
};
