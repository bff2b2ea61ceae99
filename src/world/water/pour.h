#pragma once

#include "engine/scene/component.h"

/// Reaches a gargoyle's stream down to the water below its end, or to the floor of a pool that has run dry, and keeps
/// its splash on that surface while the water rises and falls. Its object is the stream's mouth.
class Pour : public engine::Component {
public:
    /// The stream's picture reaches this far below the mouth, and its foot stands this far to the mouth's side.
    static constexpr float kNaturalLength = 3;
    static constexpr float kFootX = -0.62f;
    /// The spout, whose curve is kept: the stream grows no shorter.
    static constexpr float kShortest = 1.3f;

    static void describe(engine::Type<Pour>& type);

    /// The world height that the stream reaches now, when there is water or a pool below it.
    std::optional<float> reached() const { return surface; }

    void validate() const override;
    void lateUpdate() override;

private:
    engine::Ref<engine::Object> fall;
    engine::Ref<engine::Object> splash;
    std::optional<float> surface;
};
