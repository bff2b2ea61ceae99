#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace engine {

/// A picture that the host draws from: a baked file, texels held in memory, or the target of an image pass.
/// Its top left is (0, 0) and its bottom right (1, 1).
class Texture {
public:
    using Size = glm::ivec2;
    /// Red, green, blue and straight alpha.
    using Texel = glm::u8vec4;
    /// How much of a white texel there is. Letters need no more, and take a quarter of the room.
    using Ink = std::uint8_t;

    /// The asset: a baked PNG, named by its path. The host reads it when it is first drawn.
    static Texture load(const std::string& path);
    /// White ink, none of it there until `edit` puts it in.
    static Texture inMemory(Size size);
    /// Something for an image pass to draw into. It holds for one frame, and lies like the screen: (0, 0) is its lower
    /// left.
    static Texture renderTarget(Size size);
    /// Gives the render target that `slot` holds, made anew if it has none of that size.
    static const Texture* renderTargetIn(std::optional<Texture>& slot, Size size);

    Texture(Texture&&) = default;
    Texture& operator=(Texture&&) = default;

    /// Never the same for two textures.
    std::uint64_t id() const { return serial; }
    /// Empty unless it is a baked file.
    const std::filesystem::path& file() const { return source; }
    /// Unknown, and zero, for a baked file.
    Size size() const { return extent; }

    /// Row by row from the top. Empty unless it is held in memory.
    const std::vector<Ink>& ink() const { return memory; }
    /// The same for writing: the host takes it anew before it next draws from it.
    std::vector<Ink>& edit() {
        ++edits;
        return memory;
    }
    int revision() const { return edits; }

private:
    Texture();

    std::uint64_t serial;
    std::filesystem::path source;
    Size extent{0};
    std::vector<Ink> memory;
    int edits = 0;
};

} // namespace engine
