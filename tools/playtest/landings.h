#pragma once

#include "engine/math/vector.h"

#include <string>
#include <vector>

namespace playtest {

/// A place that the camera didn't show at some moment of one of her flights, while she was in the air.
struct OutOfView {
    /// The first frame of the flight at which it was out of view, counted as the tally counts them.
    int frame = 0;
    /// Where it lay furthest out of view.
    engine::Vec2 point{0};
    /// How far out it lay then, less the margin, in world units.
    float by = 0;
    /// For how many frames of the flight it was out of view.
    int frames = 0;
};

/// Follows the cat's flights and finds those that land out of view: asked after every frame, it keeps what the camera
/// showed while she was in the air, and when she comes down, looks back to see whether that place was in each view.
/// It also looks straight down from her at every frame of a flight, and the hazard it meets first must be in view then.
class LandingWatch {
public:
    /// How much of the view's rim doesn't count as showing what lies there, in world units.
    static constexpr float kMargin = 0.25f;

    /// `frame` is the number of the frame just played.
    void look(int frame);

    /// Where she came down (on ground, in water, inside a block, on a bounce, or where she died), when it was out of
    /// view.
    const std::vector<OutOfView>& blind() const { return found; }
    /// The top of the thorns or haze straight under her feet, for flights over one that was out of view then: what she
    /// would come down on if she fell short.
    const std::vector<OutOfView>& unseenHazards() const { return hazards; }

private:
    struct Moment {
        int frame;
        /// The camera's view, turned upright around its centre.
        engine::Vec2 centre;
        engine::Vec2 halfSize;
        float angle;
        /// How far she has been carried across seams since.
        engine::Vec2 seam;
    };

    void land(engine::Vec2 feet);
    void lookDown(engine::Vec2 feet, int frame, const Moment& view);

    std::vector<Moment> flight;
    engine::Vec2 lastFeet{0};
    float lastRise = 0;
    std::string scene;
    std::vector<OutOfView> found;
    /// This flight's, until she comes down.
    OutOfView hazard;
    std::vector<OutOfView> hazards;
};

} // namespace playtest
