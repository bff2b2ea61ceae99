#pragma once

#include "world/objects/base_map_object.h"
#include "world/objects/roster.h"

/// Something the cat can aim at and select. At most one block is the target, and at most one is selected.
class Block : public BaseMapObject {
public:
    /// The block that the lock arrow marks.
    static inline engine::Ref<Block> target;
    static inline engine::Ref<Block> selectedObject;

    static void describe(engine::Type<Block>& type);

    static void CacheList() { blockList.takeSnapshot(); }
    /// Entries may be empty.
    static const std::vector<engine::Ref<Block>>& BlockListCache() { return blockList.snapshot; }
    static void cleanUp();
    static void unSelect();

    bool selected() const { return selectedObject == this; }
    /// Selects this block in place of any other, or lets go of it if it is the selection.
    void clickOn();

    /// Whether it can be chosen now.
    virtual bool conditionCheck() const;
    /// Whether another block can be chosen while this one is selected.
    virtual bool CanSelectOther() const { return true; }
    /// Whether a cat that chooses it from inside a lantern stays hidden.
    virtual bool keepsCatHidden() const { return false; }
    /// It has been selected in place of `lastObject`, or let go of.
    virtual void selectObject(bool /*on*/, const engine::Ref<Block>& /*lastObject*/) {}

    void FixedUpdateM() override;
    void awake() override;
    void onDestroy() override;

    bool blockEnabled = true;
    /// A trade block may swap with it while it is selected.
    bool canBeTrade = true;

private:
    static inline Roster<Block> blockList;

    /// It is solid, and can be stood on.
    bool isBlock = false;
};
