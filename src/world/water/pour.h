#pragma once

#include "engine/scene/component.h"

/// Reaches a gargoyle's stream down to the water below its end, or to the ground where there is none, and keeps its
/// splash on that surface while the water rises and falls. Its object is the stream's mouth.
class Pour : public engine::Component {
public:
    /// The stream's picture reaches this far below the mouth, and its foot stands this far to the mouth's side.
    static constexpr float kNaturalLength = 3;
    static constexpr float kFootX = -0.62f;
    /// The spout, whose curve is kept: the stream grows no shorter.
    static constexpr float kShortest = 1.3f;

    static void describe(engine::Type<Pour>& type);

    void validate() const override;
    void lateUpdate() override;

private:
    engine::Ref<engine::Object> fall;
    engine::Ref<engine::Object> splash;
};
