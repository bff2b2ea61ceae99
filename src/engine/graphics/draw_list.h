#pragma once

#include "engine/graphics/texture.h"
#include "engine/math/vector.h"

#include <array>
#include <optional>
#include <span>

namespace engine {

class Material;

/// A colour as a vertex holds it: multiplied by its alpha.
using Tint = glm::u8vec4;

/// An additive tint has no alpha, so it adds light and hides nothing, under the same blending as all else.
Tint tintOf(Color color, bool additive = false);

struct Vertex {
    Vec2 position;
    Vec2 uv;
    Tint tint;
    /// For shaders: from (0, 0) at the lower left of the whole shape to (1, 1) at its upper right.
    Vec2 local{0};
};

/// What triangles are filled with. Those that follow each other with the same paint cost one draw call.
struct Paint {
    /// None is plain white.
    const Texture* texture = nullptr;
    /// None is the texture times the tint.
    const Material* material = nullptr;
    /// A promise that nothing shows through, which spares the blending.
    bool opaque = false;

    bool operator==(const Paint&) const = default;
};

/// Triangles in the order they are painted, y up.
class Mesh {
public:
    struct Batch {
        Paint paint;
        std::optional<Rect> scissor;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    /// The corners go round the quad.
    void addQuad(const Paint& paint, const std::array<Vertex, 4>& corners);
    /// `uv` is a part of the texture, counted from its top left.
    void addRect(const Paint& paint, const Rect& area, const Rect& uv, Tint tint);
    void addTriangles(const Paint& paint, std::span<const Vertex> corners, std::span<const std::uint32_t> order);
    /// Clips what is added from now on to a rectangle of the screen, in pixels from its lower left.
    void setScissor(const std::optional<Rect>& area) { clip = area; }
    const std::optional<Rect>& scissor() const { return clip; }
    void clear();

    /// The first batch whose paint can show: those below the last one that hides all of `area` under a plain opaque
    /// rectangle can't. Zero when none does.
    std::size_t firstShown(const Rect& area) const;

    const std::vector<Vertex>& vertices() const { return points; }
    const std::vector<std::uint32_t>& indices() const { return triangles; }
    const std::vector<Batch>& batches() const { return runs; }

private:
    std::vector<Vertex> points;
    std::vector<std::uint32_t> triangles;
    std::vector<Batch> runs;
    std::optional<Rect> clip;
};

/// The part of the world that fills the screen.
struct View {
    Vec2 centre{0};
    Vec2 halfSize{1};
    float angle = 0;

    /// The upright rectangle around all that shows.
    Rect bounds() const;
};

/// Draws one whole image over another through a material. Where there is no texture, the picture so far is meant.
struct ImagePass {
    const Texture* source = nullptr;
    const Texture* target = nullptr;
    /// None copies.
    const Material* material = nullptr;
    /// Drawn on the target in place of any source. The target reaches from -1 to 1 both ways.
    const Mesh* mesh = nullptr;
};

/// One frame for the host to draw, in the order of the members. It points into the scene, so it holds only until the
/// engine's next frame.
struct DrawList {
    void clear();

    View view;
    Color clearColor{0, 0, 0, 1};
    Mesh backdrop;
    /// Nothing of the backdrop shows but what the passes after it read of it.
    bool skyHidden = false;
    std::vector<ImagePass> afterSky;
    Mesh world;
    std::vector<ImagePass> imageEffects;
    /// In pixels from the lower left.
    Mesh screen;

    /// Textures that every shader may read by name.
    std::vector<std::pair<std::string, const Texture*>> globalTextures;
    /// Seconds, for shaders.
    double time = 0;
    double realTime = 0;
    /// Counts the scenes entered, by which the host knows the textures it may let go.
    int scene = 0;
};

} // namespace engine
