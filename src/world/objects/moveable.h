#pragma once

#include "world/objects/base_map_object.h"
#include "world/objects/roster.h"

/// Something the cat pushes from the side, jumps up through and stands on.
class Moveable : public BaseMapObject {
public:
    static void describe(engine::Type<Moveable>& type);

    static void CacheList() { moveList.takeSnapshot(); }
    /// Entries may be empty.
    static const std::vector<engine::Ref<Moveable>>& MoveListCache() { return moveList.snapshot; }
    static void cleanUp() { moveList.clear(); }

    /// Whether it may ride platforms.
    void setCanAttach(bool can);
    void EnterObject(engine::Object& other) override;
    void ExitObject(engine::Object& other) override;

    void awake() override;
    void update() override { chooseLayer(position().y + yOffset, ableToPush); }
    void onDestroy() override;

private:
    static inline Roster<Moveable> moveList;

    /// Raises the height the cat must clear to stand on it.
    float yOffset = 0;
    bool ableToPush = true;
    bool canAttach = true;
};
