#pragma once

#include "core/activable.h"
#include "engine/audio/clip.h"
#include "engine/scene/component.h"

/// The music of a boss's level: the quiet before the fight, and the chapter's intro and loop once it has begun.
class MusicInitial : public engine::Component, public IActivable {
public:
    static void describe(engine::Type<MusicInitial>& type);

    void awake() override { _instance = this; }

    void playPreMusic();
    void Activate(bool on) override;

    static inline engine::Ref<MusicInitial> _instance;

private:
    const engine::Clip* beforeBattleMusic = nullptr;
};
