#pragma once

#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

/// Ends the level when the cat walks into it.
class NextStage : public engine::Component {
public:
    static void describe(engine::Type<NextStage>& type) { type.field("_enterSound", &NextStage::_enterSound); }

    void onTriggerEnter(engine::Collider& other) override;

private:
    static engine::Routine leave();

    SingleSoundData _enterSound;
    bool loading = false;
};
