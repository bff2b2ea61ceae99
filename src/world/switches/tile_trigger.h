#pragma once

#include "core/activable.h"
#include "engine/scene/tilemap.h"

/// Takes tiles away for good when it is switched on. An animator on it then plays "crumble".
class TileTrigger : public engine::Component, public IActivable {
public:
    static void describe(engine::Type<TileTrigger>& type);

    void Activate(bool on) override;

    void awake() override;

private:
    /// The level's ground, if none is given.
    engine::Ref<engine::Tilemap> selectedTilemap;
    /// In cells. If none are given, those that its collider covers.
    std::vector<engine::Rect> setlectedTiles;
};
