#pragma once

#include "engine/graphics/sprite_renderer.h"
#include "world/platforms/platform.h"

/// A platform that runs between two markers and shows which way it is going.
class MoveBlock : public platform {
public:
    static void describe(engine::Type<MoveBlock>& type);

    void UpdateM() override;

    void validate() const override;
    void awake() override;
    void start() override;

    /// Two children, whose places in the first frame are the ends of the path.
    std::vector<engine::Ref<engine::Object>> childPoint;

private:
    /// On the way out, and on the way back.
    std::array<const engine::Sprite*, 2> sprites{};
    engine::Ref<engine::SpriteRenderer> sr;
};
