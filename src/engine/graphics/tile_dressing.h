#pragma once

#include "engine/graphics/tile_set.h"
#include "engine/scene/object.h"

namespace engine {

/// The side of a piece of ground, in world units.
inline constexpr float kPieceSize = 0.5f;
/// Ground is dressed in square patches of this many pieces each way.
inline constexpr int kPatchPieces = 16;
/// A patch's look depends on nothing that lies more pieces outside it than this.
inline constexpr int kDressingReach = 5;

/// What a piece is. `Joined` is ground that belongs to a neighbouring tilemap.
enum class PieceKind : std::uint8_t { Air, Own, Joined };

/// One sprite of the ground, placed in its tilemap's space.
struct Stamp {
    const Sprite* sprite;
    Transform place;
    float alpha = 1;
};

/// A patch's sprites. Those of one coat overlap into neighbouring patches, so each coat is finished before the next.
struct Patch {
    enum Coat { Earth, Masonry, Caps, Trimmings, CoatCount };
    std::array<std::vector<Stamp>, CoatCount> coats;
};

/// Chooses the sprites of a patch from the shape of the ground and a hash of the position, and from nothing else.
/// Joined ground that lies near is painted over, so that the two look like one. The choices come round again every
/// `period` patches along x, unless that is 0.
Patch dressPatch(Cell patch, const TileSet& tiles, const std::function<PieceKind(Cell)>& pieceAt, int period = 0);

} // namespace engine
