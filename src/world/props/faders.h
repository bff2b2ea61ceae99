#pragma once

#include "engine/graphics/renderer.h"

/// Fades its sprite out once it is told to.
class AlphaChanger : public engine::Component {
public:
    static void describe(engine::Type<AlphaChanger>& type);

    void update() override;

    bool changeAlpha = false;

private:
    float alpha = 1;
    /// Per second.
    float changeSpeed = -1;
};

/// A false wall: it fades away while the cat is behind it.
class EnterHider : public engine::Component {
public:
    static void describe(engine::Type<EnterHider>& type);

    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    std::vector<engine::Ref<engine::Renderer>> hideSprite;
    engine::Color color = engine::kWhite;
    bool hide = false;
    float transformTime = 0.5f;
};
