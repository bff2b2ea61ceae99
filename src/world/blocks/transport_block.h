#pragma once

#include "world/blocks/attach_block.h"

namespace engine {
struct Template;
}

class Thread;

/// A lantern that carries the hidden cat to another of its kind, if she stays in it for a moment.
class TransportBlock : public AttachBlock {
public:
    static void describe(engine::Type<TransportBlock>& type);

    void selectObject(bool on, const engine::Ref<Block>& lastObject) override;

    void UpdateM() override;
    void start() override;
    void onDestroy() override;
    void drawGizmos(engine::Gizmos& gizmos) const override;

protected:
    void OnAttached(const engine::Ref<Block>& lastObject) override;
    void OnUnAttached() override;
    bool looksOccupied() const override { return selected() && !_isTransporting; }

private:
    void beginTransport();
    void carry();
    void EndTransport();

    engine::Ref<TransportBlock> linkedDestination;
    float delayBeforeTransport = 1; // seconds
    float transportSpeed = 5;       // units per second
    float arrivalThreshold = 0.05f; // units
    const engine::Template* transportVfxTemplate = nullptr;
    engine::Ref<Thread> thread;

    float _delayTimer = 0;
    bool _isTransporting = false;
    bool _completingTransport = false;
    engine::Ref<engine::ParticleSystem> _transportVfxInstance;
};
