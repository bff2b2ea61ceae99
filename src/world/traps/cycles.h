#pragma once

#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

namespace engine {
struct Template;
}

/// Lightning. Its second child is the bolt, which it switches on and off.
class ThunderTrap : public engine::Component {
public:
    static void describe(engine::Type<ThunderTrap>& type);

    void validate() const override;
    void update() override;

private:
    /// Seconds off, and seconds on.
    float waitTime = 0;
    float shootTime = 0;
    bool shake = false;
    /// Shown in the last moment before the bolt.
    engine::Ref<engine::Object> warning;
    SingleSoundData strikeSound;

    bool shooting = false;
    float timer = 0;
};

/// A platform that comes and goes.
class Disappear : public engine::Component {
public:
    enum class DisappearState { disappearing, recovering };
    friend constexpr auto enumNames(DisappearState) { return std::array{"disappearing", "recovering"}; }

    static void describe(engine::Type<Disappear>& type);

    void update() override;

private:
    /// Seconds there, and seconds away.
    float disappearTime = 0;
    float recoverTime = 0;
    /// Shown in the last moment before it goes.
    engine::Ref<engine::Object> warning;

    DisappearState startState = DisappearState::disappearing;
    float timer = 0;
};

/// Makes a copy of a template at steady intervals.
class Spawner : public engine::Component {
public:
    static void describe(engine::Type<Spawner>& type);

    void validate() const override;
    void start() override { spawnTimer = startTime; }
    void update() override;

private:
    const engine::Template* spawnObj = nullptr;
    /// Seconds between copies, and how much of the first wait is already over.
    float spawnTime = 0;
    float startTime = 0;
    /// Shown in the last moment before each copy.
    engine::Ref<engine::Object> warning;

    float spawnTimer = 0;
};
