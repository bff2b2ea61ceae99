#include "engine/graphics/sprite.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

/// The index `art/<name>.json`, as the baking writes it.
struct Atlas {
    static std::string fileOf(const std::string& name) { return "art/" + name + ".json"; }
    static std::string holding(const std::string& sprite) { return sprite.substr(0, sprite.find('/')); }
    static Atlas load(const std::string& name);

    std::map<std::string, Sprite> sprites;
};

Vec4 edgesOf(const nlohmann::json& list) {
    return {list.at(0).get<float>(), list.at(1).get<float>(), list.at(2).get<float>(), list.at(3).get<float>()};
}

Rect rectOf(const nlohmann::json& list) {
    const Vec4 edges = edgesOf(list);
    return Rect::between({edges[0], edges[1]}, {edges[2], edges[3]});
}

/// Each is its left, bottom, right and top, then the bottom and top of its solid rows.
std::vector<Sprite::Column> columnsOf(const nlohmann::json& entry) {
    std::vector<Sprite::Column> columns;
    for (const auto& column : entry.value("columns", nlohmann::json::array())) {
        const Rect shows = rectOf(column);
        const float bottom = column.at(4), top = column.at(5);
        columns.push_back({shows, Rect::between({shows.x, bottom}, {shows.max().x, top})});
    }
    return columns;
}

Atlas Atlas::load(const std::string& name) try {
    Atlas atlas;
    const auto index = nlohmann::json::parse(assets().text(fileOf(name)));
    for (const auto& [sprite, entry] : index.items())
        atlas.sprites[sprite] = {.name = sprite,
                                 .texture = &assets().get<Texture>(entry.at("page")),
                                 .bounds = rectOf(entry.at("bounds")),
                                 .quad = rectOf(entry.at("quad")),
                                 .uv = rectOf(entry.at("uv")),
                                 .border = edgesOf(entry.at("border")),
                                 .opaque = entry.at("opaque"),
                                 .columns = columnsOf(entry)};
    return atlas;
} catch (const nlohmann::json::exception& failure) {
    throw MissingAsset(fileOf(name) + " is damaged: " + failure.what());
}

/// From where to where, along one axis.
struct Stretch {
    float from;
    float to;

    float length() const { return to - from; }
    float at(float share) const { return glm::mix(from, to, share); }
    float shareOf(float point) const { return (point - from) / length(); }
};

Stretch along(int axis, const Rect& rect) {
    return {rect.min()[axis], rect.max()[axis]};
}

/// Where a part of the sprite's quad lies along one axis, as a share of it.
Stretch shareOf(const Sprite& sprite, int axis, const Rect& part) {
    const Stretch quad = along(axis, sprite.quad);
    const Stretch lies = along(axis, part);
    return {quad.shareOf(lies.from), quad.shareOf(lies.to)};
}

/// A column of the sprite, as shares of its quad: the stretch across that it takes, the rows that show there, and
/// the solid ones among them.
struct Band {
    Stretch across;
    Stretch shows;
    Stretch solid;
};

/// With `trimmed`, the sprite's columns; otherwise, and for a sprite without them, the whole quad.
std::vector<Band> bandsOf(const Sprite& sprite, bool trimmed) {
    if (!trimmed || sprite.columns.empty()) return {{{0, 1}, {0, 1}, {0, 0}}};
    std::vector<Band> bands;
    for (const Sprite::Column& column : sprite.columns)
        bands.push_back({shareOf(sprite, 0, column.shows), shareOf(sprite, 1, column.shows),
                         column.solid.height > 0 ? shareOf(sprite, 1, column.solid) : Stretch{0, 0}});
    return bands;
}

/// A stretch of the area, and the share of the sprite's quad that it shows.
struct Slice {
    Stretch place;
    Stretch shows;
};

/// Lays the whole picture over `place`, without its clear margins.
Stretch trimmed(const Sprite& sprite, int axis, Stretch place) {
    const Stretch whole = along(axis, sprite.bounds);
    const Stretch quad = along(axis, sprite.quad);
    return {place.at(whole.shareOf(quad.from)), place.at(whole.shareOf(quad.to))};
}

std::vector<Slice> repeated(const Sprite& sprite, int axis, Stretch area, Stretch visible) {
    const float period = sprite.size()[axis];
    const float end = std::min(area.to, visible.to);
    std::vector<Slice> slices;
    for (float i = std::floor(std::max(visible.from - area.from, 0.f) / period); area.from + i * period < end; ++i) {
        const Stretch tile = trimmed(sprite, axis, {area.from + i * period, area.from + (i + 1) * period});
        const float cut = std::min(tile.to, area.to);
        if (cut > tile.from) slices.push_back({{tile.from, cut}, {0, tile.shareOf(cut)}});
    }
    return slices;
}

/// `squeeze` shrinks the borders of an area too small to hold them.
std::vector<Slice> sliced(const Sprite& sprite, int axis, Stretch area, float squeeze) {
    const float low = sprite.border[axis];
    const float high = sprite.border[axis + 2];
    const Stretch middle{area.from + low * squeeze, area.to - high * squeeze};
    const Stretch shown{low / sprite.size()[axis], 1 - high / sprite.size()[axis]};
    std::vector<Slice> slices{
        {{area.from, middle.from}, {0, shown.from}}, {middle, shown}, {{middle.to, area.to}, {shown.to, 1}}};
    std::erase_if(slices, [](const Slice& slice) { return slice.place.length() <= 0; });
    return slices;
}

std::vector<Slice> slicesOf(const Sprite& sprite, int axis, const Rect& area, SpriteMode mode, const Rect& visible) {
    if (mode == SpriteMode::Repeat || (mode == SpriteMode::RepeatX && axis == 0))
        return repeated(sprite, axis, along(axis, area), along(axis, visible));
    if (mode == SpriteMode::Sliced && sprite.border != Vec4(0)) {
        const Vec2 borders = Vec2(sprite.border[0], sprite.border[1]) + Vec2(sprite.border[2], sprite.border[3]);
        const Vec2 room = area.size() / glm::max(borders, area.size());
        return sliced(sprite, axis, along(axis, area), std::min(room.x, room.y));
    }
    return {{trimmed(sprite, axis, along(axis, area)), {0, 1}}};
}

/// Leaves out what lies outside `kept`. An edge that is kept stays exactly where it was.
std::vector<Slice> clippedTo(Stretch kept, std::vector<Slice> slices) {
    std::erase_if(slices,
                  [&](const Slice& slice) { return slice.place.to <= kept.from || slice.place.from >= kept.to; });
    for (Slice& slice : slices) {
        const Slice whole = slice;
        if (whole.place.from < kept.from) {
            slice.place.from = kept.from;
            slice.shows.from = whole.shows.at(whole.place.shareOf(kept.from));
        }
        if (whole.place.to > kept.to) {
            slice.place.to = kept.to;
            slice.shows.to = whole.shows.at(whole.place.shareOf(kept.to));
        }
    }
    return slices;
}

/// Leaves out what shows of the sprite outside `part`, a share of its quad.
std::vector<Slice> within(std::span<const Slice> slices, Stretch part) {
    std::vector<Slice> kept;
    for (const Slice& slice : slices) {
        const float from = std::max(slice.shows.from, part.from), to = std::min(slice.shows.to, part.to);
        if (to <= from) continue;
        // Each cut is placed as its neighbour places it, so that the two share their edge exactly.
        const auto place = [&](float share) {
            return share == slice.shows.from ? slice.place.from
                   : share == slice.shows.to ? slice.place.to
                                             : slice.place.at(slice.shows.shareOf(share));
        };
        kept.push_back({{place(from), place(to)}, {from, to}});
    }
    return kept;
}

/// Cuts the slices where they cross into and out of `solid`, a stretch of the quad's share. Says which lie inside it.
std::vector<std::pair<Slice, bool>> splitAt(std::span<const Slice> slices, Stretch solid) {
    std::vector<std::pair<Slice, bool>> pieces;
    for (const Slice& slice : slices) {
        const float cuts[] = {slice.shows.from, std::clamp(solid.from, slice.shows.from, slice.shows.to),
                              std::clamp(solid.to, slice.shows.from, slice.shows.to), slice.shows.to};
        // Each cut is placed once, so that neighbouring pieces share their edge exactly.
        float placed[std::size(cuts)];
        for (std::size_t i = 0; i < std::size(cuts); ++i)
            placed[i] = i == 0                     ? slice.place.from
                        : i == std::size(cuts) - 1 ? slice.place.to
                                                   : slice.place.at(slice.shows.shareOf(cuts[i]));
        for (std::size_t i = 0; i + 1 < std::size(cuts); ++i)
            if (cuts[i + 1] > cuts[i]) pieces.push_back({{{placed[i], placed[i + 1]}, {cuts[i], cuts[i + 1]}}, i == 1});
    }
    return pieces;
}

void drawSlices(Mesh& mesh, const Sprite& sprite, const Transform& place, const Rect& area,
                std::span<const Slice> columns, std::span<const Slice> rows, const Brush& brush) {
    const Tint tint = tintOf(brush.color, brush.additive);
    const bool canBeOpaque = tint.a == UINT8_MAX && !brush.material;
    const Paint blended{sprite.texture, brush.material, sprite.opaque && canBeOpaque};
    const Paint opaque{sprite.texture, nullptr, true};
    // Blending costs much of a software renderer's time, so the parts that are opaque throughout are painted without
    // it, and the clear ones not at all. A material may paint where the picture is clear, and where a turned sprite's
    // columns meet at different heights, rounding could open a crack between them.
    const bool split = brush.solidApart && canBeOpaque && !sprite.opaque;
    const std::vector<Band> bands = bandsOf(sprite, !brush.material && place.angle == 0);
    const Vec2 right = rotated({place.scale.x, 0}, place.angle);
    const Vec2 up = rotated({0, place.scale.y}, place.angle);
    // The blended pieces first, then the opaque ones: they don't overlap, and each kind then makes one draw call.
    for (const bool solid : {false, true}) {
        for (const Band& band : bands) {
            const auto cutRows = splitAt(within(rows, band.shows), split ? band.solid : Stretch{0, 0});
            for (const Slice& column : within(columns, band.across)) {
                for (const auto& [row, rowSolid] : cutRows) {
                    if (rowSolid != solid) continue;
                    const auto corner = [&](float x, float y) {
                        const Vec2 point(column.place.at(x), row.place.at(y));
                        return Vertex{Vec2(place.position) + point.x * right + point.y * up,
                                      sprite.uv.min() +
                                          sprite.uv.size() * Vec2(column.shows.at(x), 1 - row.shows.at(y)),
                                      tint, (point - area.min()) / area.size()};
                    };
                    mesh.addQuad(solid ? opaque : blended, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)});
                }
            }
        }
    }
}

template <class Map>
Rect mappedBounds(const Rect& area, Map map) {
    Vec2 low = map(area.min());
    Vec2 high = low;
    for (const Vec2 corner : {area.max(), Vec2(area.x, area.max().y), Vec2(area.max().x, area.y)}) {
        const Vec2 point = map(corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return Rect::between(low, high);
}

} // namespace

bool Sprite::exists(const std::string& name) {
    const std::string atlas = Atlas::holding(name);
    return assets().exists(Atlas::fileOf(atlas)) && assets().get<Atlas>(atlas).sprites.contains(name);
}

float Sprite::solidArea() const {
    float area = 0;
    for (const Column& column : columns) area += column.solid.width * column.solid.height;
    return area;
}

Sprite Sprite::load(const std::string& name) {
    if (!exists(name)) throw MissingAsset("there is no sprite '" + name + "'");
    return assets().get<Atlas>(Atlas::holding(name)).sprites.at(name);
}

void drawSprite(Mesh& mesh, const Sprite& sprite, const Transform& place, const Brush& brush) {
    const Slice column{along(0, sprite.quad), {0, 1}};
    const Slice row{along(1, sprite.quad), {0, 1}};
    drawSlices(mesh, sprite, place, sprite.bounds, {&column, 1}, {&row, 1}, brush);
}

void drawSprite(Mesh& mesh, const Sprite& sprite, const Transform& place, const Rect& area, SpriteMode mode,
                const Brush& brush, const std::optional<Rect>& visible) {
    if (area.width <= 0 || area.height <= 0) return;
    const Rect wanted = visible ? mappedBounds(*visible, [&](Vec2 point) { return place.unapply(point); }) : area;
    drawSlices(mesh, sprite, place, area, clippedTo(along(0, wanted), slicesOf(sprite, 0, area, mode, wanted)),
               clippedTo(along(1, wanted), slicesOf(sprite, 1, area, mode, wanted)), brush);
}

Rect boundsOf(const Rect& area, const Transform& place) {
    return mappedBounds(area, [&](Vec2 point) { return place.apply(point); });
}

} // namespace engine
