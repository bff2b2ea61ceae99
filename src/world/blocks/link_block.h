#pragma once

#include "core/audio/sound_records.h"
#include "world/blocks/block.h"

/// A block that copies the cat's every move, until she lets go or something holds it back.
class LinkBlock : public Block {
public:
    static void describe(engine::Type<LinkBlock>& type);

    bool conditionCheck() const override;
    void selectObject(bool on, const engine::Ref<Block>& lastObject) override;

    void validate() const override;
    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onDestroy() override;

private:
    void linkUp();
    void unlink();

    /// The level's one chain. Its first two children are the cat's end and the block's.
    static inline engine::Ref<engine::Object> link;

    SingleSoundData linkSound;
    SingleSoundData breakSound;
    /// Its place, from the cat.
    engine::Vec2 offset{0};
};
