#pragma once

#include "core/text/text_key.h"
#include "engine/scene/component.h"

namespace engine {
struct Template;
}

/// A burst of stars that fly out, curve round and home in on the cat. When they are home it ends the level, tells its
/// callback object or lets the story go on.
class MemoryStar : public engine::Component {
public:
    static void describe(engine::Type<MemoryStar>& type);

    /// A negative amount is a random one.
    void collectMemory(int amount) { collectMemory(amount, 0, false); }
    /// The stars leave `stagger` seconds apart, and towards the cat instead of away if `investDirection`.
    void collectMemory(int amount, float stagger, bool investDirection);

    void start() override;
    void fixedUpdate() override;

    bool goNextStage = true;
    /// The story that a `Memory` tells after this burst.
    StoryId storyId;
    engine::Ref<engine::Object> callBackObj;
    engine::Ref<engine::Object> target;
    /// With `useChildMemory`, its children are a pool of stars that are hidden instead of destroyed.
    engine::Ref<engine::Object> childMemory;

private:
    struct Star {
        /// Gives whether it has arrived.
        bool fly(engine::Vec2 goal);
        void faceAhead() const;

        engine::Ref<engine::Object> starTrans;
        engine::Vec2 speed;
        float acceleration;
        float delayTimer;
    };

    /// The stars of the running burst.
    struct StarManager {
        std::vector<Star> stars;
        bool starCreated = false;
    };

    engine::Ref<engine::Object> takeStarObject(std::size_t index) const;
    void launch(const engine::Ref<engine::Object>& star, float side, float delay);
    void flyStars();
    void finish();
    engine::Routine leaveAfterFade();

    const engine::Template* memoryPrefab = nullptr;
    engine::Vec2 angleRange{-30, 60};
    engine::Vec2 speedRange{6, 10};
    bool playSound = true;
    bool useChildMemory = false;
    float timeOutTime = 4;

    StarManager starManager;
    float timeOutTimer = 0;
    bool goingToChangeScene = false;
};
