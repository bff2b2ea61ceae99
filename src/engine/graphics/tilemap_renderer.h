#pragma once

#include "engine/graphics/renderer.h"
#include "engine/graphics/tile_dressing.h"
#include "engine/scene/tilemap.h"

namespace engine {

/// Draws the tilemap beside it as ground. Patches are dressed when they first come into view, and again after a change.
class TilemapRenderer : public Renderer {
public:
    static void describe(Type<TilemapRenderer>& type);

    void setTileSet(const TileSet* set);

    void validate() const override;
    void awake() override;
    void draw(Mesh& mesh, const Rect& visible) const override;

private:
    const Patch& patchAt(Cell patch) const;
    PieceKind pieceAt(Cell piece) const;
    void watch(const Ref<Tilemap>& watched);
    /// The patches that an area of the world overlaps, both ends included.
    std::pair<Cell, Cell> patchesOver(const Rect& area, float margin) const;

    const TileSet* tileSet = nullptr;
    /// Ground that this blends into without an edge, as a false wall must. It should lie behind, on the same grid.
    Ref<Tilemap> joins;
    /// For a level that loops: the world units after which the look comes round again. 0 for never.
    float period = 0;

    Ref<Tilemap> tilemap;
    mutable std::map<std::pair<int, int>, Patch> patches;
};

} // namespace engine
