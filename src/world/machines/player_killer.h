#pragma once

#include "engine/scene/component.h"

/// An area that kills the cat, and may destroy blocks.
class PlayerKiller : public engine::Component {
public:
    static void describe(engine::Type<PlayerKiller>& type);

    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

private:
    void strike(engine::Object& victim) const;

    std::string killType = "Unknown";
    bool destroyBlock = false;
    /// It strikes what leaves, instead of what enters.
    bool invest = false;
};
