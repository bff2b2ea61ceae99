#pragma once

#include "image.h"
#include "sheet.h"

#include <nlohmann/json.hpp>

namespace bake {

/// Gathers sprites and writes them as packed pages with an index.
class Atlas {
public:
    explicit Atlas(std::string name) : _name(std::move(name)) {}

    /// Cuts the sprites out of a rendered sheet, and names them `<atlas>/<sheetName>[/<view>]`.
    void add(const std::string& sheetName, const Sheet& sheet, const Image& rendered);
    /// Writes `art/<atlas>-<page>.png` and `art/<atlas>.json` below the folder.
    void write(const std::filesystem::path& bakedFolder) const;

private:
    struct Sprite {
        std::string name;
        Image image; ///< Trimmed, then extruded.
    };

    std::string pageName(int page) const;

    std::string _name;
    std::vector<Sprite> _sprites;
    nlohmann::json _measures = nlohmann::json::object(); ///< The index, but for the places on the pages.
};

} // namespace bake
