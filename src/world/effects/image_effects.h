#pragma once

#include "engine/graphics/camera.h"
#include "engine/graphics/material.h"

/// Lets the bright parts of the camera's picture glow.
class CustomBloom : public engine::ImageEffect {
public:
    static void describe(engine::Type<CustomBloom>& type);

    bool allowBloom = true;

    void validate() const override;
    void start() override;
    void onRenderImage(engine::DrawList& list) override;

private:
    const engine::Material* bloomMat = nullptr;
    float bloomIntensity = 0.5f;
    float blurIntensity = 3.2f;
    const engine::Shader* blurShader = nullptr;

    std::optional<engine::Texture> blurRenderTex1;
    engine::Material blurMatFull;
    /// Our copy of `bloomMat`.
    std::optional<engine::Material> glow;
    engine::Vec2 pixels{0};
};

/// Redraws the camera's picture on a fine grid. The grid lies flat, so the picture stays as it is.
class DeformationPostRender : public engine::ImageEffect {
public:
    static void describe(engine::Type<DeformationPostRender>& type);

    void validate() const override;
    void start() override { buildMesh(); }
    void update() override;
    void onRenderImage(engine::DrawList& list) override;

private:
    void buildMesh();

    /// Vertices each way.
    int width = 130;
    int height = 125;
    engine::Mesh screenMesh;
    std::optional<engine::Texture> ownRT;
};
