#pragma once

#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

/// A challenge level's exit, which hands the win to the run.
class ChallengeNextStage : public engine::Component {
public:
    static void describe(engine::Type<ChallengeNextStage>& type) {
        type.field("_enterSound", &ChallengeNextStage::_enterSound);
    }

    void onTriggerEnter(engine::Collider& other) override;

private:
    static engine::Routine CompleteLevel();

    SingleSoundData _enterSound;
    bool _triggered = false;
};
