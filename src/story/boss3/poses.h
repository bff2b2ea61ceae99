#pragma once

#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

class Boss3Contoller;

/// Acts the fight out on the great god's figure, so that he is seen and heard to gather himself before he attacks.
class GodPoses : public engine::Component {
public:
    static void describe(engine::Type<GodPoses>& type);

    void validate() const override;
    void update() override;

private:
    const char* pose() const;
    void turn();

    engine::Ref<Boss3Contoller> boss;
    /// Seconds before an attack at which he begins to gather himself.
    float warningTime = 1;
    SingleSoundData gatherSound;
    SingleSoundData rageSound;

    /// 1 as he is drawn, facing left, and -1 facing right.
    float facing = 1;
};
