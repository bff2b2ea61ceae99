#pragma once

#include "engine/math/vector.h"

#include <string>
#include <vector>

namespace playtest {

/// A flight of the cat whose end the camera did not show at some moment while she was in the air.
struct BlindLanding {
    /// The first frame of the flight at which its end was out of view, counted as the tally counts them.
    int frame = 0;
    /// Where her feet came down: on ground, in water, inside a block, on a bounce, or where she died.
    engine::Vec2 landing{0};
    /// How far at most that point lay outside the view, less the margin, in world units.
    float by = 0;
    /// For how many frames of the flight it was out of view.
    int frames = 0;
};

/// A flight over a hazard (thorns, or a haze that shows) that the camera didn't show while she was above it: what she
/// would come down on if she fell short.
struct UnseenHazard {
    /// The first frame at which the hazard under her was out of view.
    int frame = 0;
    /// The top of the hazard straight under her feet, where it lay furthest out of view.
    engine::Vec2 point{0};
    /// How far out it lay then, less the margin, in world units.
    float by = 0;
    /// For how many frames of the flight the hazard under her was out of view.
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

    const std::vector<BlindLanding>& blind() const { return found; }
    const std::vector<UnseenHazard>& unseenHazards() const { return hazards; }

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
    std::vector<BlindLanding> found;
    /// This flight's, until she comes down.
    UnseenHazard hazard;
    std::vector<UnseenHazard> hazards;
};

} // namespace playtest
