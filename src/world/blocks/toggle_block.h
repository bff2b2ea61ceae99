#pragma once

#include "core/audio/sound_records.h"
#include "engine/graphics/particles.h"
#include "world/blocks/block.h"

/// A block that the cat switches on and off from afar. It never stays selected.
class ToggleBlock : public Block {
public:
    static void describe(engine::Type<ToggleBlock>& type) {
        type.base<Block>()
            .field("canSelect", &ToggleBlock::canSelect)
            .field("sound", &ToggleBlock::sound)
            .field("flash", &ToggleBlock::flash);
    }

    bool conditionCheck() const override { return canSelect && Block::conditionCheck(); }

    void selectObject(bool on, const engine::Ref<Block>& /*lastObject*/) override {
        if (!on) return;
        // Whatever was selected before has let the cat go by now.
        selectedObject = nullptr;
        toggle();
        sound.Play();
        if (flash) flash->play();
    }

protected:
    virtual void toggle() = 0;

private:
    bool canSelect = false;
    SingleSoundData sound;
    engine::Ref<engine::ParticleSystem> flash;
};
