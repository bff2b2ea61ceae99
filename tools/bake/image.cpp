/*
 * Keeps a picture as one run of RGBA texels, row after row, which loading and saving hand to the
 * stb libraries as raw bytes. Loading and saving throw an error that names the file, while the
 * other methods work on texels alone and report nothing. Filling in colours leaves every alpha as
 * it was, so the tests for opaque and visible texels give the same answer before and after it.
 */
#include "image.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace bake {

constexpr int kChannels = sizeof(Texel);

Image::Image(int width, int height) : _width(width), _height(height), _texels(width * height) {}

Image Image::load(const std::filesystem::path& png) {
    int width = 0, height = 0;
    // The deleter frees stb's buffer on every way out, also when making the image throws.
    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> bytes(
        stbi_load(png.c_str(), &width, &height, nullptr, kChannels), stbi_image_free);
    if (!bytes) throw std::runtime_error(png.string() + ": " + stbi_failure_reason());
    Image image(width, height);
    std::copy_n(bytes.get(), image._texels.size() * kChannels, reinterpret_cast<stbi_uc*>(image._texels.data()));
    return image;
}

void Image::save(const std::filesystem::path& png) const {
    if (!stbi_write_png(png.c_str(), _width, _height, kChannels, _texels.data(), _width * kChannels))
        throw std::runtime_error(png.string() + ": can't be written");
}

bool Image::opaque() const {
    return std::ranges::all_of(_texels, [](Texel texel) { return texel.a == UINT8_MAX; });
}

Area Image::visibleArea() const {
    // `right` and `bottom` lie one past the last column and row. In a 10 by 10 picture whose one
    // visible texel is at (5, 5), left becomes 4 and right 7, so the area is 3 wide.
    int left = _width, top = _height, right = 0, bottom = 0;
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            if (at(x, y).a == 0) continue;
            left = std::min(left, std::max(x - 1, 0));
            top = std::min(top, std::max(y - 1, 0));
            right = std::max(right, std::min(x + 2, _width));
            bottom = std::max(bottom, std::min(y + 2, _height));
        }
    }
    // Any visible texel raises `right` to at least 1, so 0 means that none was found.
    const bool blank = right == 0;
    return blank ? Area{0, 0, 1, 1} : Area{left, top, right - left, bottom - top};
}

Image Image::cut(Area area) const {
    Image part(area.width, area.height);
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x)
            part.at(x, y) = at(std::clamp(area.x + x, 0, _width - 1), std::clamp(area.y + y, 0, _height - 1));
    return part;
}

// Replaces texels, alpha included, without blending. Unlike `cut` it doesn't clamp, so the source
// must fit inside this picture at that place.
void Image::paste(const Image& source, int left, int top) {
    for (int y = 0; y < source._height; ++y) std::copy_n(&source.at(0, y), source._width, &at(left, top + y));
}

void Image::bleedColour() {
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            // Texels filled in earlier keep alpha 0 and so are never taken as a source: colour
            // spreads by one texel only. With no visible neighbour, a clear texel turns to clear
            // black.
            if (at(x, y).a != 0) continue;
            Texel strongest;
            for (int nearY = std::max(y - 1, 0); nearY < std::min(y + 2, _height); ++nearY)
                for (int nearX = std::max(x - 1, 0); nearX < std::min(x + 2, _width); ++nearX)
                    if (at(nearX, nearY).a > strongest.a) strongest = at(nearX, nearY);
            at(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

} // namespace bake
