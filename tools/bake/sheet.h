#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace bake {

/// A rectangle in SVG pixels, y down.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

/// The place of one sprite in its SVG file. Measures are SVG pixels.
struct View {
    std::string id; ///< Empty when the sprite is the whole file.
    Box box;
    std::array<double, 2> pivot{};               ///< From the box's top left.
    std::optional<std::array<double, 4>> border; ///< Left, top, right, bottom.
};

/// What an SVG file says about the sprites in it.
struct Sheet {
    /// Throws an error that names the file, the line and the cause.
    static Sheet read(const std::filesystem::path& svg);

    /// Draws the whole sheet at its density. The stylesheet may be empty.
    void render(const std::filesystem::path& png, const std::filesystem::path& stylesheet) const;

    std::filesystem::path file;
    Box box;
    double density = 1; ///< Texels per SVG pixel.
    std::vector<View> views;
    std::vector<std::filesystem::path> linkedFiles; ///< Other files that it takes shapes from.
};

} // namespace bake
