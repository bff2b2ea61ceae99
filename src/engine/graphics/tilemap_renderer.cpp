/*
 * Draws a tilemap as ground, in square patches that are dressed once and then kept. draw picks the
 * patches that the visible area overlaps, and patchAt dresses a missing one by asking pieceAt what
 * lies at a piece. A changed cell in either watched map erases the patches around it, so the next
 * draw that needs them dresses them anew.
 */
#include "engine/graphics/tilemap_renderer.h"

namespace engine {
namespace {

constexpr float kPatchSize = kPatchPieces * kPieceSize;
/// No sprite reaches further out of its patch than this, in world units.
constexpr float kOverhang = 0.6f;

} // namespace

void TilemapRenderer::describe(Type<TilemapRenderer>& type) {
    type.field("tileSet", &TilemapRenderer::tileSet)
        .field("joins", &TilemapRenderer::joins)
        .field("period", &TilemapRenderer::period)
        .base<Renderer>();
}

void TilemapRenderer::setTileSet(const TileSet* set) {
    tileSet = set;
    patches.clear();
}

void TilemapRenderer::validate() const {
    if (!get<Tilemap>()) throw std::invalid_argument("a tilemap renderer needs a Tilemap beside it");
    if (!tileSet) throw std::invalid_argument("a tilemap renderer needs a tileSet");
    // Dressing takes the period in whole patches: a period two patches wide becomes 2, and 0
    // passes as no loop.
    if (period < 0 || std::fmod(period, kPatchSize) != 0)
        throw std::invalid_argument(fmt::format("a period must be a multiple of {}", kPatchSize));
}

void TilemapRenderer::awake() {
    tilemap = get<Tilemap>();
    watch(tilemap);
    watch(joins);
}

void TilemapRenderer::watch(const Ref<Tilemap>& watched) {
    if (!watched) return;
    watched->changed.add(*this, [this, watched](Cell cell) {
        // A tile affects the dressing of pieces nearby, so the area is widened by that reach and
        // patches next door go too.
        const auto [low, high] = patchesOver(watched->rectOf(cell), kDressingReach * kPieceSize);
        for (int y = low.y; y <= high.y; ++y)
            for (int x = low.x; x <= high.x; ++x) patches.erase({x, y});
    });
}

std::pair<Cell, Cell> TilemapRenderer::patchesOver(const Rect& area, float margin) const {
    // Floor matters left of and below the renderer: a point half a patch to its left is at -0.5
    // and belongs to patch -1, where a plain cast would give 0.
    const auto patchUnder = [&](Vec2 point) { return Cell(glm::floor((point - xy()) / kPatchSize)); };
    return {patchUnder(area.min() - margin), patchUnder(area.max() + margin)};
}

PieceKind TilemapRenderer::pieceAt(Cell piece) const {
    const Vec2 point = xy() + (Vec2(piece) + 0.5f) * kPieceSize;
    const auto holds = [&](const Ref<Tilemap>& map) { return map && map->has(map->cellAt(point)); };
    return holds(tilemap) ? PieceKind::Own : holds(joins) ? PieceKind::Joined : PieceKind::Air;
}

const Patch& TilemapRenderer::patchAt(Cell patch) const {
    // A map's entries stay put when others are added, so draw may collect pointers to them while
    // it has more dressed.
    const auto [entry, isNew] = patches.try_emplace({patch.x, patch.y});
    if (isNew)
        entry->second = dressPatch(
            patch, *tileSet, [this](Cell piece) { return pieceAt(piece); }, static_cast<int>(period / kPatchSize));
    return entry->second;
}

void TilemapRenderer::draw(Mesh& mesh, const Rect& visible) const {
    if (!tileSet) return;
    std::vector<const Patch*> shown;
    const auto [low, high] = patchesOver(visible, kOverhang);
    for (int y = low.y; y <= high.y; ++y)
        for (int x = low.x; x <= high.x; ++x) shown.push_back(&patchAt({x, y}));

    const Brush plain = brush();
    // Goes coat by coat over all shown patches, so that a sprite hanging over into the next patch
    // isn't covered by a lower coat there.
    for (std::size_t coat = 0; coat < Patch::CoatCount; ++coat) {
        for (const Patch* patch : shown) {
            for (Stamp stamp : patch->coats[coat]) {
                stamp.place.position += position();
                if (!boundsOf(stamp.sprite->quad, stamp.place).overlaps(visible)) continue;
                Brush faded = plain;
                faded.color.a *= stamp.alpha;
                drawSprite(mesh, *stamp.sprite, stamp.place, faded);
            }
        }
    }
}

} // namespace engine
