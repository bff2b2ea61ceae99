#include "engine/graphics/tile_dressing.h"

#include "engine/graphics/sprite.h"
#include "engine/math/random.h"

namespace engine {
namespace {

constexpr int kCoursesPerPiece = 2;
constexpr float kCourseHeight = kPieceSize / kCoursesPerPiece;
constexpr int kBricksPerPatch = 12;
constexpr float kBrickLength = kPatchPieces * kPieceSize / kBricksPerPatch;
/// How far a joint strays from its regular place, and the shortest brick that a wall may leave; in world units.
constexpr float kJointJitter = 0.13f;
constexpr float kShortestBrick = 0.2f;
/// A brick's sprite is stretched or squeezed by no more than this, where the set has one that near.
constexpr float kMostStretch = 1.3f;

/// Bricks have faded out this many pieces from the air, give or take the raggedness (a share of that depth).
constexpr int kFadePieces = 3;
constexpr float kFadeDepth = kFadePieces * kPieceSize;
constexpr float kFadeRaggedness = 0.45f;
constexpr float kFaintestAlpha = 0.1f;
/// Deep down, this share of the bricks still shows faintly.
constexpr float kStrayBrickShare = 0.07f;
constexpr float kStrayBrickAlpha = 0.22f;

/// World units by which a scattered drawing may stand off its piece's middle.
constexpr float kScatterJitter = 0.1f;

/// The ways from a piece's middle to its quarters.
constexpr std::array<Cell, 4> kQuarters{{{-1, -1}, {1, -1}, {-1, 1}, {1, 1}}};

enum class Choice : std::uint64_t { Joint = 1, Brick, Cap, Tuft, Hanging, Buried };

Cell pieceUnder(Vec2 point) {
    return Cell(glm::floor(point / kPieceSize));
}

Vec2 centreOf(Cell piece) {
    return (Vec2(piece) + 0.5f) * kPieceSize;
}

Vec2 centreOf(Cell piece, Cell quarter) {
    return centreOf(piece) + Vec2(quarter) * (kPieceSize / 4);
}

/// Does the work of `dressPatch` on a copy of the pieces in and around the patch.
class Dresser {
public:
    Dresser(Cell patch, const TileSet& tileSet, const std::function<PieceKind(Cell)>& pieceAt, int period)
        : tiles(tileSet), first(patch * kPatchPieces), firstBrick(patch.x * kBricksPerPatch), periodPatches(period) {
        for (int y = 0; y < kWindow; ++y)
            for (int x = 0; x < kWindow; ++x) window[y][x] = pieceAt(first - kDressingReach + Cell(x, y));
    }

    Patch dress() && {
        for (int y = first.y; y < first.y + kPatchPieces; ++y) {
            fillRow(y);
            for (int course = 0; course < kCoursesPerPiece; ++course) layCourse(y, y * kCoursesPerPiece + course);
            for (int x = first.x; x < first.x + kPatchPieces; ++x)
                if (painted({x, y})) trim({x, y});
        }
        return std::move(made);
    }

private:
    static constexpr int kWindow = kPatchPieces + 2 * kDressingReach;

    PieceKind at(Cell piece) const {
        return window[piece.y - first.y + kDressingReach][piece.x - first.x + kDressingReach];
    }
    bool solid(Cell piece) const { return at(piece) != PieceKind::Air; }

    /// The same dice for the same choice at the same place, which is a brick for the masonry and otherwise a piece.
    Random diceFor(Choice choice, Cell place) const {
        const bool masonry = choice == Choice::Joint || choice == Choice::Brick;
        if (const int period = periodPatches * (masonry ? kBricksPerPatch : kPatchPieces))
            place.x = (place.x % period + period) % period;
        const auto bits = [](int coordinate) {
            return std::uint64_t{static_cast<std::uint32_t>(coordinate)} & 0xffffff;
        };
        return Random(static_cast<std::uint64_t>(choice) << 48 | bits(place.x) << 24 | bits(place.y));
    }

    bool painted(Cell piece) const {
        if (at(piece) != PieceKind::Joined) return solid(piece);
        for (int y = -kFadePieces; y <= kFadePieces; ++y)
            for (int x = -kFadePieces; x <= kFadePieces; ++x)
                if (at(piece + Cell(x, y)) == PieceKind::Own) return true;
        return false;
    }

    /// The distance to the nearest air, up to `kFadeDepth`.
    float depthAt(Vec2 point) const {
        float depth = kFadeDepth;
        for (int y = -kFadePieces; y <= kFadePieces; ++y)
            for (int x = -kFadePieces; x <= kFadePieces; ++x)
                if (const Cell piece = pieceUnder(point) + Cell(x, y); !solid(piece)) {
                    const Vec2 gap = glm::max(glm::abs(point - centreOf(piece)) - kPieceSize / 2, 0.f);
                    depth = std::min(depth, glm::length(gap));
                }
        return depth;
    }

    void add(Patch::Coat coat, const Sprite* sprite, Vec2 point, Vec2 scale = Vec2(1), float alpha = 1) {
        if (sprite) made.coats[coat].push_back({sprite, {{point, 0}, 0, scale}, alpha});
    }

    void stretch(Patch::Coat coat, const Sprite* sprite, const Rect& area, float alpha = 1) {
        if (sprite) add(coat, sprite, area.centre(), area.size() / sprite->size(), alpha);
    }

    /// Whether the piece has air both to that side and that way up or down.
    bool isCorner(Cell piece, Cell outwards) const {
        return !solid(piece + Cell(outwards.x, 0)) && !solid(piece + Cell(0, outwards.y));
    }

    /// Plain pieces in a row share one quad. Pieces with a corner to round are made of quarters.
    void fillRow(int y) {
        const int end = first.x + kPatchPieces;
        const auto plain = [&](Cell piece) {
            return painted(piece) && std::ranges::none_of(kQuarters, [&](Cell way) { return isCorner(piece, way); });
        };
        for (int x = first.x; x < end; ++x) {
            if (const Cell from(x, y); plain(from)) {
                while (x + 1 < end && plain({x + 1, y})) ++x;
                stretch(Patch::Earth, tiles.fill,
                        Rect::between(Vec2(from) * kPieceSize, Vec2(x + 1, y + 1) * kPieceSize));
            } else if (painted(from)) {
                for (const Cell way : kQuarters) {
                    const Vec2 middle = centreOf(from, way);
                    if (isCorner(from, way))
                        add(Patch::Earth, tiles.corner, middle, Vec2(-way.x, way.y));
                    else
                        stretch(Patch::Earth, tiles.fill, Rect::around(middle, Vec2(kPieceSize / 2)));
                }
            }
        }
    }

    /// Where a brick of a course begins. A joint close to a wall moves onto it, so that no sliver is left.
    float jointOf(int brick, int course, int row) const {
        const float regular = (static_cast<float>(brick) + (course % 2 ? 0.5f : 0)) * kBrickLength;
        const float joint = regular + diceFor(Choice::Joint, {brick, course}).range(-kJointJitter, kJointJitter);
        const int line = static_cast<int>(std::lround(joint / kPieceSize));
        const float wall = static_cast<float>(line) * kPieceSize;
        return solid({line - 1, row}) != solid({line, row}) && std::abs(joint - wall) < kShortestBrick ? wall : joint;
    }

    void layCourse(int row, int course) {
        const float bottom = static_cast<float>(course) * kCourseHeight;
        for (int brick = firstBrick; brick < firstBrick + kBricksPerPatch; ++brick) {
            const float from = jointOf(brick, course, row);
            const float to = jointOf(brick + 1, course, row);
            const auto leftOf = [](int column) { return static_cast<float>(column) * kPieceSize; };
            // Air cuts the brick short, or in two.
            for (int x = pieceUnder({from, 0}).x; leftOf(x) < to; ++x) {
                if (!solid({x, row})) continue;
                const int begin = x;
                while (leftOf(x + 1) < to && solid({x + 1, row})) ++x;
                if (!painted({begin, row}) && !painted({x, row})) continue;
                const Rect area = Rect::between({std::max(from, leftOf(begin)), bottom},
                                                {std::min(to, leftOf(x + 1)), bottom + kCourseHeight});
                if (layBrick(area, diceFor(Choice::Brick, {brick, course}))) underlay(area, row);
            }
        }
    }

    /// Whether it was laid: a brick deep in the ground may have faded out.
    bool layBrick(const Rect& area, Random dice) {
        const float shallowness = 1 - depthAt(area.centre()) / kFadeDepth;
        const float faded = shallowness - dice.range(0.f, kFadeRaggedness);
        const float alpha = std::max(faded, dice.value() < kStrayBrickShare ? kStrayBrickAlpha : 0);
        if (alpha < kFaintestAlpha || tiles.bricks.empty()) return false;

        const auto strain = [&](const Sprite* brick) {
            return std::max({brick->size().x / area.width, area.width / brick->size().x, kMostStretch});
        };
        // The search starts anywhere, so that all bricks that fit well enough get their turn.
        const Sprite* best = tiles.bricks[dice.index(tiles.bricks.size())];
        for (std::size_t i = 0, start = dice.index(tiles.bricks.size()); i < tiles.bricks.size(); ++i)
            if (const Sprite* other = tiles.bricks[(start + i) % tiles.bricks.size()]; strain(other) < strain(best))
                best = other;
        stretch(Patch::Masonry, best, area, alpha);
        return true;
    }

    /// Joined ground is painted only near this tilemap's own, but a brick is laid whole. Where it reaches past the
    /// painted pieces, the earth goes under it too, so that it never lies over the neighbour's own bricks.
    void underlay(const Rect& area, int row) {
        const int last = pieceUnder({area.max().x, 0}).x;
        for (int x = pieceUnder({area.x, 0}).x; x <= last; ++x) {
            if (painted({x, row})) continue;
            const int begin = x;
            while (x + 1 <= last && !painted({x + 1, row})) ++x;
            const float left = std::max(area.x, static_cast<float>(begin) * kPieceSize);
            const float right = std::min(area.max().x, static_cast<float>(x + 1) * kPieceSize);
            if (right > left) stretch(Patch::Earth, tiles.fill, Rect::between({left, area.y}, {right, area.max().y}));
        }
    }

    void lineWallsAndCeiling(Cell piece) {
        for (const Cell way : kQuarters) {
            if (!tiles.rim || isCorner(piece, way)) continue;
            if (!solid(piece + Cell(way.x, 0)))
                add(Patch::Masonry, tiles.rim, centreOf(piece, way), Vec2(-way.x, 1));
            else if (way.y < 0 && !solid(piece - Cell(0, 1)))
                made.coats[Patch::Masonry].push_back({tiles.rim, {.position{centreOf(piece, way), 0}, .angle = 90}});
        }
    }

    void trim(Cell piece) {
        lineWallsAndCeiling(piece);
        const Vec2 centre = centreOf(piece);
        const Vec2 halfUp(0, kPieceSize / 2);
        if (!solid(piece + Cell(0, 1))) {
            cap(piece, centre + halfUp);
            scatter(Patch::Masonry, tiles.tufts, centre + halfUp, diceFor(Choice::Tuft, piece));
        }
        if (!solid(piece - Cell(0, 1)))
            scatter(Patch::Trimmings, tiles.hangings, centre - halfUp, diceFor(Choice::Hanging, piece));
        if (depthAt(centre) >= kFadeDepth - kPieceSize / 2)
            scatter(Patch::Trimmings, tiles.buried, centre, diceFor(Choice::Buried, piece));
    }

    void cap(Cell piece, Vec2 surface) {
        Random dice = diceFor(Choice::Cap, piece);
        addAny(Patch::Caps, tiles.caps, surface, dice);
        for (const int side : {-1, 1}) {
            const Vec2 edge = surface + Vec2(side, 0) * (kPieceSize / 2);
            if (solid(piece + Cell(side, 1)))
                add(Patch::Masonry, tiles.capJoin, edge, Vec2(-side, 1));
            else if (!solid(piece + Cell(side, 0)))
                add(Patch::Trimmings, tiles.capEnd, edge, Vec2(-side, 1));
        }
    }

    void scatter(Patch::Coat coat, const TileSet::Scatter& things, Vec2 point, Random dice) {
        if (dice.value() >= things.share) return;
        point.x += dice.range(-kScatterJitter, kScatterJitter);
        addAny(coat, things.sprites, point, dice);
    }

    /// Any of the variants, facing either way.
    void addAny(Patch::Coat coat, const TileSet::Variants& variants, Vec2 point, Random& dice) {
        if (variants.empty()) return;
        const Sprite* const sprite = variants[dice.index(variants.size())];
        add(coat, sprite, point, Vec2(dice.index(2) ? -1 : 1, 1));
    }

    const TileSet& tiles;
    Cell first;
    int firstBrick;
    int periodPatches;
    std::array<std::array<PieceKind, kWindow>, kWindow> window;
    Patch made;
};

} // namespace

Patch dressPatch(Cell patch, const TileSet& tiles, const std::function<PieceKind(Cell)>& pieceAt, int period) {
    return Dresser(patch, tiles, pieceAt, period).dress();
}

} // namespace engine
