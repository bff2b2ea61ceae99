#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "engine/scene/template.h"

/// Sends clouds past itself from right to left, and uses them again.
class CloudMaker : public engine::Component {
public:
    static void describe(engine::Type<CloudMaker>& type);

    /// The latest one made.
    static inline engine::Ref<CloudMaker> _instance;

    /// Destroys every cloud, drifting or parked.
    void cleanAllCloud();

    void validate() const override;
    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override { cleanAllCloud(); }

private:
    struct Cloud {
        engine::Ref<engine::Object> cloudGameObject;
        engine::Ref<engine::SpriteRenderer> spriteRenderer;
        /// Units per second, leftwards.
        float speed = 0;
        /// The template's alpha, which it has between fading in and fading out.
        float opacity = 1;
        bool ShouldRemove = false;
    };

    void spawn();
    Cloud parkedOrNew();
    static void drift(Cloud& cloud);

    std::vector<Cloud> clouds;
    std::vector<Cloud> unusedClouds;
    const engine::Template* cloudPrefab = nullptr;
    std::vector<const engine::Sprite*> sprites;
    engine::Vec2 speedRange{0};
    /// Seconds between clouds.
    engine::Vec2 spawnRange{0};
    float spawnTimer = 0;
    bool spawnCloud = true;
};
