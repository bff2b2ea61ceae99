/*
 * Turns rendered sheets into packed texture pages and a JSON index of where each sprite lies and
 * how large it is in the world. Atlas::add cuts out each view, trims and pads it, and stores its
 * image along with its measures. Atlas::write then packs all stored images page by page and
 * completes a copy of those measures with page names and texture coordinates. All calls to add
 * must therefore come before write.
 */
#include "atlas.h"

#include "columns.h"

#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace bake {
namespace {

// Divides lengths in a sheet's own units, not texels, so a sheet rendered at a higher density
// keeps its size in the world.
constexpr double kPixelsPerUnit = 128;
constexpr int kMaxPageTexels = 2048;
constexpr int kPageWidthStepTexels = 64;
constexpr int kExtrusionTexels = 2;

/// One page's worth of packing. A rectangle's id is its sprite's index.
struct Layout {
    std::vector<stbrp_rect> placed, leftOver;
    int width = 0, height = 0;
};

Layout pack(std::vector<stbrp_rect> rects, int pageWidth) {
    // One node per column lets stb_rect_pack place rectangles at any texel. `rects` is a copy
    // because the packer writes positions into it.
    std::vector<stbrp_node> nodes(pageWidth);
    stbrp_context context;
    stbrp_init_target(&context, pageWidth, kMaxPageTexels, nodes.data(), pageWidth);
    stbrp_pack_rects(&context, rects.data(), static_cast<int>(rects.size()));

    Layout layout;
    for (const stbrp_rect& rect : rects) (rect.was_packed ? layout.placed : layout.leftOver).push_back(rect);
    // The page shrinks to what is used: a lone sprite of 100 by 50 gives a page of that size.
    for (const stbrp_rect& rect : layout.placed) {
        layout.width = std::max(layout.width, rect.x + rect.w);
        layout.height = std::max(layout.height, rect.y + rect.h);
    }
    return layout;
}

/// Fills a full page; if that takes everything, looks for a narrower one that wastes less.
Layout packTightly(const std::vector<stbrp_rect>& rects) {
    Layout best = pack(rects, kMaxPageTexels);
    // Tries 1984, 1920 and so on down to 64, and stops at the first width that leaves a sprite
    // over. On equal areas the wider layout stays.
    for (int width = kMaxPageTexels - kPageWidthStepTexels; width > 0; width -= kPageWidthStepTexels) {
        Layout narrower = pack(rects, width);
        if (!narrower.leftOver.empty()) break;
        if (narrower.width * narrower.height < best.width * best.height) best = std::move(narrower);
    }
    return best;
}

// Rounds both edges instead of the width, so views that share an edge share its texel too. On a
// sheet 30 units wide rendered at 100 texels, views from 0 to 10 and 10 to 20 take columns 0 to 33
// and 33 to 67. A tiny view still gets one texel.
Area texelsOf(const View& view, const Sheet& sheet, const Image& rendered) {
    const auto column = [&](double x) {
        return int(std::lround((x - sheet.box.x) / sheet.box.width * rendered.width()));
    };
    const auto row = [&](double y) {
        return int(std::lround((y - sheet.box.y) / sheet.box.height * rendered.height()));
    };
    const int left = column(view.box.x), top = row(view.box.y);
    return {left, top, std::max(column(view.box.x + view.box.width) - left, 1),
            std::max(row(view.box.y + view.box.height) - top, 1)};
}

/// Left, bottom, right and top of a part of the view's picture, in world units from the pivot.
std::array<double, 4> worldEdges(Area part, const Image& picture, const View& view) {
    const auto x = [&](int column) {
        return (column * view.box.width / picture.width() - view.pivot[0]) / kPixelsPerUnit;
    };
    // Rows count downwards and world y upwards, hence the swapped subtraction. With a box 128 high
    // and its pivot at 64, the top row gives 0.5 and the bottom edge -0.5.
    const auto y = [&](int row) { return (view.pivot[1] - row * view.box.height / picture.height()) / kPixelsPerUnit; };
    return {x(part.x), y(part.y + part.height), x(part.x + part.width), y(part.y)};
}

// Reorders left, top, right, bottom into left, bottom, right, top, as in worldEdges. A view
// without a border gets four zeros.
std::array<double, 4> worldBorder(const View& view) {
    const auto [left, top, right, bottom] = view.border.value_or(std::array<double, 4>{});
    return {left / kPixelsPerUnit, bottom / kPixelsPerUnit, right / kPixelsPerUnit, top / kPixelsPerUnit};
}

Area extruded(Area area) {
    // Can reach outside the picture: an area of 10 by 10 at 0, 0 becomes 14 by 14 at -2, -2.
    return {area.x - kExtrusionTexels, area.y - kExtrusionTexels, area.width + 2 * kExtrusionTexels,
            area.height + 2 * kExtrusionTexels};
}

/// The bands of a sprite's copy, as left, bottom, right and top of each, then the bottom and top of its solid rows.
nlohmann::json indexedColumns(const Image& copy, Area kept, const Image& picture, const View& view) {
    nlohmann::json columns = nlohmann::json::array();
    // Measured in the extruded copy, since filtering at the quad's edge reads the texels beyond it.
    const Area quad{kExtrusionTexels, kExtrusionTexels, kept.width, kept.height};
    // Takes off the copy's margin and adds what trimming cut away. With `kept` starting at column
    // 10, column 2 of the copy is column 10 of the picture.
    const auto inPicture = [&](Area part) {
        return worldEdges({part.x - quad.x + kept.x, part.y - quad.y + kept.y, part.width, part.height}, picture, view);
    };
    for (const Column& column : columnsOf(copy, quad)) {
        const auto [left, bottom, right, top] = inPicture(column.shows);
        const auto solid = inPicture(column.solid);
        // A band without solid rows has equal values for their bottom and top.
        columns.push_back({left, bottom, right, top, solid[1], solid[3]});
    }
    return columns;
}

// Leaves out the margin, so the quad shows just the kept part while filtering at its edge reads
// the margin and not a neighbouring sprite. The order is left, top, right, bottom, unlike the
// world edges, and the divisor is the shrunken page.
std::array<double, 4> uvOf(const stbrp_rect& rect, const Layout& layout) {
    const double width = layout.width, height = layout.height;
    return {(rect.x + kExtrusionTexels) / width, (rect.y + kExtrusionTexels) / height,
            (rect.x + rect.w - kExtrusionTexels) / width, (rect.y + rect.h - kExtrusionTexels) / height};
}

} // namespace

void Atlas::add(const std::string& sheetName, const Sheet& sheet, const Image& rendered) {
    for (const View& view : sheet.views) {
        const std::string name = _name + "/" + sheetName + (view.id.empty() ? "" : "/" + view.id);
        const auto fault = [&](const std::string& cause) {
            return std::runtime_error(sheet.file.string() + ": " + name + " " + cause);
        };
        // Names are the keys of the index, so a second sprite of the same name would overwrite the
        // first one's measures.
        if (_measures.contains(name)) throw fault("is also the name of another sprite");

        const Image picture = rendered.cut(texelsOf(view, sheet, rendered));
        const Area whole{0, 0, picture.width(), picture.height()};
        // A bordered view keeps its empty margins, so that its border still counts from the edges
        // of the quad.
        const Area kept = view.border ? whole : picture.visibleArea();
        Image image = picture.cut(extruded(kept));
        // The size includes the margins, so the longest sprite allowed is 2048 - 4 = 2044 texels.
        // An image larger than a page would never be placed, and the loop in write would not end.
        if (std::max(image.width(), image.height()) > kMaxPageTexels)
            throw fault("is over " + std::to_string(kMaxPageTexels - 2 * kExtrusionTexels) +
                        " texels long; lower its data-density");
        image.bleedColour();

        _measures[name] = {{"quad", worldEdges(kept, picture, view)},
                           {"bounds", worldEdges(whole, picture, view)},
                           {"border", worldBorder(view)},
                           {"opaque", picture.opaque()}};
        // Slices stretch, and an opaque sprite is painted whole without blending anyway.
        if (!view.border && !picture.opaque())
            if (nlohmann::json columns = indexedColumns(image, kept, picture, view); !columns.empty())
                _measures[name]["columns"] = std::move(columns);
        // The image is moved away here, so its columns have to be measured before this.
        _sprites.push_back({name, std::move(image)});
    }
}

void Atlas::write(const std::filesystem::path& bakedFolder) const {
    create_directories(bakedFolder / "art");
    std::vector<stbrp_rect> waiting;
    for (int id = 0; const Sprite& sprite : _sprites)
        waiting.push_back({id++, sprite.image.width(), sprite.image.height(), 0, 0, 0});

    // Works on a copy, so writing leaves the gathered measures as they were.
    nlohmann::json index = _measures;
    // Ends as the number of pages written, which is also the first number to clear away: after
    // pages 0 to 2, removal starts at 3 and stops at the first number with no file.
    int page = 0;
    for (; !waiting.empty(); ++page) {
        const Layout layout = packTightly(waiting);
        Image image(layout.width, layout.height);
        for (const stbrp_rect& rect : layout.placed) {
            const Sprite& sprite = _sprites[rect.id];
            image.paste(sprite.image, rect.x, rect.y);
            index[sprite.name]["page"] = pageName(page);
            index[sprite.name]["uv"] = uvOf(rect, layout);
        }
        image.save(bakedFolder / pageName(page));
        // What did not fit goes on to the next page, still carrying its ids.
        waiting = layout.leftOver;
    }
    // An earlier bake may have needed more pages.
    while (remove(bakedFolder / pageName(page))) ++page;

    const std::filesystem::path indexFile = bakedFolder / "art" / (_name + ".json");
    // The flush comes before the test of the stream, so that a failure to write out buffered text
    // also throws.
    if (!(std::ofstream(indexFile) << index.dump(1) << '\n' << std::flush))
        throw std::runtime_error(indexFile.string() + ": can't be written");
}

// Serves both as the path below the baked folder and as the page entry in the index, so the two
// agree.
std::string Atlas::pageName(int page) const {
    return "art/" + _name + "-" + std::to_string(page) + ".png";
}

} // namespace bake
