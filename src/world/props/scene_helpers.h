#pragma once

#include "engine/scene/component.h"

/// Something that is there only at the first attempt at a boss, or only at the later ones.
class FirstPlayHider : public engine::Component {
public:
    static void describe(engine::Type<FirstPlayHider>& type) {
        type.field("hideIfFirstPlay", &FirstPlayHider::hideIfFirstPlay);
    }

    void Init(bool firstPlay) {
        if (firstPlay == hideIfFirstPlay) object().setActive(false);
    }

private:
    bool hideIfFirstPlay = false;
};

/// Pops up its first child, a prompt, while the cat is near.
class tutorControl : public engine::Component {
public:
    void onTriggerEnter(engine::Collider& other) override { playFor(other, "tutorPopUp"); }
    void onTriggerExit(engine::Collider& other) override { playFor(other, "tutorPopOut"); }

private:
    void playFor(const engine::Collider& visitor, const std::string& state) const;
};

/// Keeps copies of one animation out of step with each other.
class RandomAnimationStartFrame : public engine::Component {
public:
    void start() override;
};

/// A box that things are delivered in: it sets its children free and goes.
class Unpack : public engine::Component {
public:
    void awake() override;
};

/// Marks something that breaks tiles.
class TileMapDestroyer : public engine::Component {};
