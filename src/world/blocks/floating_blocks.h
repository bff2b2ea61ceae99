#pragma once

#include "core/activable.h"
#include "world/blocks/attach_block.h"
#include "world/blocks/toggle_block.h"

/// A lantern that sinks with the cat in it if it floats without her, and the other way round.
class AttachFloatingBlock : public AttachBlock {
public:
    void awake() override;

protected:
    void OnAttachChangeFinal(bool attached) override;

private:
    bool origialFloat = false;
};

/// A block that floats or sinks, at the word of the cat or of a switch.
class FloatingBlock : public ToggleBlock, public IActivable {
public:
    static void describe(engine::Type<FloatingBlock>& type);

    void Activate(bool on) override;
    bool Activing() const { return activing; }

    void start() override { Activate(activing); }

protected:
    void toggle() override { Activate(!activing); }

private:
    bool activing = false;
    /// Floating, and sinking.
    std::vector<const engine::Sprite*> sprites;
    engine::Ref<engine::SpriteRenderer> sr;
};
