#pragma once

#include "engine/scene/component.h"

namespace engine {
class Camera;
class PixelPerfectCamera;
} // namespace engine

class FixCam;
class MoveByPlayer;

/// The level's camera: it follows the cat or a fixed point, shakes, turns, and draws the backdrop along.
class CameraManager : public engine::Component {
public:
    static inline engine::Ref<CameraManager> _instance;

    static void describe(engine::Type<CameraManager>& type);

    /// A shake with a source is felt less the further away that is.
    void CamShake(float level, const engine::Ref<engine::Object>& source = nullptr);
    /// How strongly what happens at the source is felt and heard, from 0 to 1.
    float nearness(const engine::Ref<engine::Object>& source) const;
    /// Switching a zone off releases the camera only if that zone holds it.
    void setFixCam(FixCam& zone, bool active);
    void rotateCam(float degrees, bool instanceUpdate);
    /// It has finished turning.
    bool camReady() const { return currentCamAngle == targetCamAngle; }
    /// Jumps by the offset, backdrop and all, so that the picture stays the same.
    void moveCam(float offsetX, float offsetY);
    /// Is at once where it would glide to.
    void cutToTarget();
    void addBg(MoveByPlayer& layer);
    void changeFollowTarget(const engine::Ref<engine::Object>& target) { player = target; }
    /// Half the view, less a margin.
    engine::Vec2 getBorder() const { return border; }

    const engine::Ref<engine::Camera>& Camera() const { return camera; }
    const engine::Ref<engine::PixelPerfectCamera>& PixelPerfectCamera() const { return pixelPerfectCamera; }

    void awake() override;
    void start() override;
    void fixedUpdate() override { updateCam(); }

    engine::Ref<engine::Object> player;
    /// Added to the point it follows.
    engine::Vec3 initialPosition{0, 0, -10};
    /// It glides after that point instead of sticking to it.
    bool moveDelay = false;
    bool isFollow = true;
    float shakeLevel = 0;
    /// Where it is, before shaking and snapping.
    engine::Vec3 NextPos{0};

private:
    void updateCam();
    engine::Vec3 goal() const;
    void updateBackdrop() const;

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::PixelPerfectCamera> pixelPerfectCamera;
    std::vector<engine::Ref<MoveByPlayer>> bgs;
    engine::Ref<FixCam> fixCam;
    /// It begins on the cat, wherever her checkpoint is, instead of where the scene put it.
    bool startOnCat = false;
    float currentCamAngle = 0;
    float targetCamAngle = 0;
    engine::Vec2 border{0};
};
