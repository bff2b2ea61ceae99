#pragma once

#include "core/audio/sound_records.h"
#include "engine/scene/component.h"

namespace engine {
class SpriteRenderer;
struct Sprite;
} // namespace engine

class MemoryStar;

/// The god as the cannon strikes him: his great shape bursts, and the small god is left until its pieces come home.
class Boss3Hitter : public engine::Component {
public:
    static inline engine::Ref<Boss3Hitter> _instance;

    static void describe(engine::Type<Boss3Hitter>& type);

    void activeHit();
    /// Shows the small god in place of the great one, and the other way round.
    void hideGod() { showGreat(false); }
    void recover() { showGreat(true); }

    void validate() const override;
    void awake() override { _instance = this; }

    /// The small god.
    engine::Ref<engine::Object> oriGod;

private:
    void showGreat(bool great) const;
    void StartRecover();
    void memoryStarFinish();

    /// All the great god's pieces hang below this, and are hidden with it.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    engine::Ref<MemoryStar> memoryStar;
    /// What the pieces look like after the last hit.
    const engine::Sprite* godSkinBlack = nullptr;
    SingleSoundData _recoverSound;
};
