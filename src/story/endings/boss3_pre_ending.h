#pragma once

#include "engine/scene/component.h"

namespace engine {
struct Template;
}

class FixCam;

/// Stages what follows the last fight: the cat's memories stream to the god, and then the scene cuts to her home.
class Boss3PreEnding : public engine::Component {
public:
    static void describe(engine::Type<Boss3PreEnding>& type);

    void startStory();
    void createMemory() { run(streamStars()); }
    void goToHouse() { run(cutToHome()); }
    /// A star has arrived, and that piece of the picture grows.
    void moverCallback(int index);
    void storyEnd();
    void finish();

    void awake() override;
    void start() override;

private:
    engine::Routine streamStars();
    engine::Routine cutToHome();

    const engine::Template* memoryStar = nullptr;
    /// Its children are the picture's pieces.
    engine::Ref<engine::Object> puzzle;
    engine::Ref<FixCam> fixCam;
    engine::Ref<engine::Object> god;
    engine::Ref<engine::Object> bg1;

    // At home.
    engine::Ref<engine::Object> housePos;
    engine::Ref<engine::Object> godNewPoint;
    engine::Ref<engine::Object> bgHome;
    /// The outer story controller from then on.
    engine::Ref<engine::Object> nextStory;
};
