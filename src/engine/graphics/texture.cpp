/*
 * Makes textures that start with just a path, a size or zeroed ink, each under its own serial
 * number.
 */
#include "engine/graphics/texture.h"

#include "engine/data/assets.h"

#include <atomic>

namespace engine {

Texture::Texture() {
    static std::atomic<std::uint64_t> made = 0;
    // The first serial is 1, so 0 can stand for no texture.
    serial = ++made;
}

Texture Texture::load(const std::string& path) {
    Texture texture;
    texture.source = assets().locate(path);
    return texture;
}

Texture Texture::inMemory(Size size) {
    Texture texture = renderTarget(size);
    texture.memory.assign(texture.extent.x * texture.extent.y, 0);
    return texture;
}

Texture Texture::renderTarget(Size size) {
    Texture texture;
    texture.extent = glm::max(size, 1);
    return texture;
}

const Texture* Texture::renderTargetIn(std::optional<Texture>& slot, Size size) {
    // Without the clamp, a request for (0, 0) would never match its 1 by 1 target, which would be
    // remade every call.
    if (!slot || slot->size() != glm::max(size, 1)) slot = renderTarget(size);
    return &*slot;
}

} // namespace engine
