/*
 * Adds two full-picture effects to a camera by queuing image effects in the frame's draw list.
 * Both use the same pattern: one entry draws into a texture the component owns, and a later entry
 * uses that texture, so the order of the two pushes matters. The bloom prepares its materials once
 * in start(), while the grid effect builds a mesh that it draws again each time.
 */
#include "world/effects/image_effects.h"

#include "engine/base/device.h"
#include "engine/input/input.h"

using engine::Texture;
using engine::Vec2;

void CustomBloom::describe(engine::Type<CustomBloom>& type) {
    type.field("allowBloom", &CustomBloom::allowBloom)
        .field("bloomMat", &CustomBloom::bloomMat)
        .field("bloomIntensity", &CustomBloom::bloomIntensity)
        .field("blurIntensity", &CustomBloom::blurIntensity)
        .field("blurShader", &CustomBloom::blurShader);
}

// start() reads the camera's reference resolution without a test of its own, so it relies on this
// check.
void CustomBloom::validate() const {
    if (!get<engine::PixelPerfectCamera>())
        throw std::invalid_argument("CustomBloom needs a PixelPerfectCamera beside it");
}

void CustomBloom::start() {
    blurMatFull = engine::Material(blurShader);
    blurMatFull.setFloat("intensityX", blurIntensity);
    blurMatFull.setFloat("intensityY", blurIntensity);
    // The intensity is set on a copy, which leaves the shared `bloomMat` untouched. Without a
    // `bloomMat`, `glow` stays empty and onRenderImage() queues nothing.
    if (bloomMat) glow.emplace(*bloomMat).setFloat("intensity", bloomIntensity);
    pixels = get<engine::PixelPerfectCamera>()->referenceResolution;
}

void CustomBloom::onRenderImage(engine::DrawList& list) {
    if (!allowBloom || !glow) return;
    // Half the reference resolution each way: 320 by 180 gives a blur texture of 160 by 90.
    const Texture* const blurred = Texture::renderTargetIn(blurRenderTex1, Texture::Size(pixels) / 2);
    glow->setTexture("blurTex", blurred);
    list.imageEffects.push_back({.target = blurred, .material = &blurMatFull});
    list.imageEffects.push_back({.material = &*glow});
}

void DeformationPostRender::describe(engine::Type<DeformationPostRender>& type) {
    type.field("width", &DeformationPostRender::width).field("height", &DeformationPostRender::height);
}

void DeformationPostRender::validate() const {
    // buildMesh() divides by width - 1 and height - 1, so a single column or row would divide by
    // zero.
    if (width < 2 || height < 2) throw std::invalid_argument("the grid needs two vertices each way");
}

void DeformationPostRender::update() {
    if (engine::input().letterPressed('v')) buildMesh();
}

void DeformationPostRender::buildMesh() {
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> triangles;
    // Must match the order in which the loops below push vertices: row by row, `width` to a row.
    const auto indexOf = [&](int column, int row) { return static_cast<std::uint32_t>(column + row * width); };
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            // `share` runs from 0 to 1 and the position from -1 to 1. With a width of 130, column
            // 0 lands at -1 and column 129 at 1.
            const Vec2 share = Vec2(c, r) / Vec2(width - 1, height - 1);
            vertices.push_back({2.f * (share - 0.5f), share, engine::tintOf(engine::kWhite), share});
            // The last column and row only close the cells before them. A grid of 130 by 125
            // vertices has 129 by 124 cells, with two triangles each.
            if (c == width - 1 || r == height - 1) continue;
            triangles.insert(triangles.end(), {indexOf(c, r), indexOf(c + 1, r + 1), indexOf(c, r + 1)});
            triangles.insert(triangles.end(), {indexOf(c, r), indexOf(c + 1, r), indexOf(c + 1, r + 1)});
        }
    }
    // V builds the mesh again while running, so the old triangles have to go first.
    screenMesh.clear();
    screenMesh.addTriangles({.texture = Texture::renderTargetIn(ownRT, engine::device().screenSize), .opaque = true},
                            vertices, triangles);
}

void DeformationPostRender::onRenderImage(engine::DrawList& list) {
    list.imageEffects.push_back({.target = Texture::renderTargetIn(ownRT, engine::device().screenSize)});
    list.imageEffects.push_back({.mesh = &screenMesh});
}
