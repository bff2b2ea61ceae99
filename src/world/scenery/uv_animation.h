#pragma once

#include "engine/ui/image.h"

/// Scrolls the picture of the raw image beside it.
class UVAnimation : public engine::Component {
public:
    static void describe(engine::Type<UVAnimation>& type);

    /// Shared by all that aren't local, so that their scrolling carries on from scene to scene.
    static inline engine::Rect uvRect{0, 0, 1, 1};

    void validate() const override;
    void start() override;
    void update() override;

private:
    engine::Ref<engine::ui::RawImage> image;
    /// Whole pictures per second, along x and along y.
    float speedX = 0;
    float speed = 0.25f;
    bool local = true;
};
