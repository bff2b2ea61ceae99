#pragma once

#include "engine/scene/component.h"

/// The level's fish. It is banked when the level is won, and lost at a death unless a checkpoint was reached with it.
class Item : public engine::Component {
public:
    enum class FishState { NotGet, Got, FirstGet, GetAgain };
    friend constexpr auto enumNames(FishState) { return std::array{"NotGet", "Got", "FirstGet", "GetAgain"}; }

    /// The cat holds it in this attempt.
    static inline bool itemCollected = false;
    /// It has never been banked.
    static inline bool firstCollect = true;

    static void describe(engine::Type<Item>& type);
    static FishState GetFishState();

    void destoryObj() { object().destroy(); }

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;

    /// It waits for something else to switch it on.
    bool hideOnStart = false;
    /// It leaves `itemCollected` as it finds it.
    bool noResetItem = false;
};
