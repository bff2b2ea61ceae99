#pragma once

#include "engine/data/type.h"

namespace engine {

struct Sprite;

/// The drawings that ground is made of. Ground is dressed in pieces half a unit square, whatever its cells measure.
struct TileSet {
    static constexpr const char* kFolder = "tilesets";

    using Variants = std::vector<const Sprite*>;

    /// Drawings strewn over a share of the places that suit them.
    struct Scatter {
        static void describe(Type<Scatter>& type) {
            type.field("sprites", &Scatter::sprites).field("share", &Scatter::share);
        }

        Variants sprites;
        float share = 0;
    };

    static void describe(Type<TileSet>& type) {
        type.field("fill", &TileSet::fill)
            .field("corner", &TileSet::corner)
            .field("rim", &TileSet::rim)
            .field("bricks", &TileSet::bricks)
            .field("caps", &TileSet::caps)
            .field("capEnd", &TileSet::capEnd)
            .field("capJoin", &TileSet::capJoin)
            .field("tufts", &TileSet::tufts)
            .field("hangings", &TileSet::hangings)
            .field("buried", &TileSet::buried);
    }

    /// Flat colour, stretched over the ground.
    const Sprite* fill = nullptr;
    /// The top left quarter of a piece, rounded.
    const Sprite* corner = nullptr;
    /// The light along a quarter's left side, which parts dark ground from a dark sky. Turned, it lines ceilings.
    const Sprite* rim = nullptr;
    /// Of various lengths; each is stretched a little to meet its joints.
    Variants bricks;
    /// One piece wide, with the pivot on the surface.
    Variants caps;
    /// The cap's overhang at a left-hand edge, and its rise against a wall on the left.
    const Sprite* capEnd = nullptr;
    const Sprite* capJoin = nullptr;
    /// On floors, under ceilings, and deep inside.
    Scatter tufts;
    Scatter hangings;
    Scatter buried;
};

} // namespace engine
