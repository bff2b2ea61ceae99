#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace bake {

/// A colour with straight alpha.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Texel&) const = default;
};

/// A rectangle of texels, y down.
struct Area {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture in memory, top row first.
class Image {
public:
    Image(int width, int height);
    static Image load(const std::filesystem::path& png);
    void save(const std::filesystem::path& png) const;

    int width() const { return _width; }
    int height() const { return _height; }
    Texel& at(int x, int y) { return _texels[y * _width + x]; }
    const Texel& at(int x, int y) const { return _texels[y * _width + x]; }

    bool opaque() const;
    /// What shows, with one clear texel around it where there is room, so that a turned sprite keeps smooth edges.
    Area visibleArea() const;
    /// A copy of the area. Where it reaches outside the picture, the edge is repeated.
    Image cut(Area area) const;
    void paste(const Image& source, int left, int top);
    /// Gives clear texels the colour of a visible neighbour; filtering would otherwise mix black into every outline.
    void bleedColour();

private:
    int _width, _height;
    std::vector<Texel> _texels;
};

} // namespace bake
