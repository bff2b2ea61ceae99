#pragma once

#include "core/activable.h"
#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

/// A door or a hatch that a switch opens. An animator on it gets the parameter "open".
class doorLock : public engine::Component, public IActivable {
public:
    static void describe(engine::Type<doorLock>& type);

    void Activate(bool on) override;
    /// Opens or shuts it without a sound.
    void updateButton(bool opened);
    bool isOpen() const { return open; }

    void awake() override;

private:
    bool open = false;
    /// It ignores being switched off.
    bool oneTimeTrigger = false;
    /// It works backwards: on shuts it.
    bool invest = false;
    SingleSoundData sound;
};
