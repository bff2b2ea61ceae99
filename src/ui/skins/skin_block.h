#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

struct Skin;

/// One card of the skin carousel.
class SkinBlock : public engine::Component {
public:
    static void describe(engine::Type<SkinBlock>& type);

    void LoadSkin(const Skin& skin);
    const Skin* SkinData() const { return skinData; }

private:
    /// It follows the renderer that `catAnimator` drives.
    engine::Ref<engine::ui::Image> catImage;
    engine::Ref<engine::ui::Image> bgImage;
    engine::Ref<engine::Animator> catAnimator;
    engine::Ref<engine::Object> priceCanObj;
    engine::Ref<engine::ui::Text> priceCanText;
    const Skin* skinData = nullptr;
};
