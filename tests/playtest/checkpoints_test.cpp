#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "playtest/level_play.h"
#include "playtest/route/route_player.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/check_point.h"

#include <gmock/gmock.h>

namespace {

using namespace playtest;

constexpr int kRestFrames = 120;  // for her to come to rest where the route has brought her
constexpr int kWalkFrames = 60;   // a second's walk
constexpr int kWatchFrames = 240; // after the press, for whatever comes to her while she stands there
constexpr int kBackFrames = 600;  // for the death's fade and her return
constexpr float kAtRest = 0.05f;  // units a second
constexpr float kNear = 1;        // unit from the checkpoint
constexpr int kMostCheckpoints = 12;

/// Something that a player might press without a thought, standing at a checkpoint.
struct Press {
    const char* name;
    Routine (*make)(Hands&);
};

const Press kPresses[] = {
    {"a full jump left", [](Hands& hands) { return jump(hands, -1, std::nullopt); }},
    {"a full jump right", [](Hands& hands) { return jump(hands, 1, std::nullopt); }},
    {"a hop in place", [](Hands& hands) { return jump(hands, 0, std::nullopt); }},
    {"a second's walk left", [](Hands& hands) { return holdFor(hands, {Button::Left}, kWalkFrames); }},
    {"a second's walk right", [](Hands& hands) { return holdFor(hands, {Button::Right}, kWalkFrames); }},
};

const std::string kNotReached = "not reached";
/// The route took her on past it, and what she meets there is not the checkpoint's affair.
const std::string kPassedBy = "passed by";
const std::string kLived = "lived";

/// Plays a level's route until a checkpoint has been activated, and on until she stands there at rest with nothing
/// pressed (and, when asked, dies and comes back to it); then presses, and watches her for a while.
class CarelessPlayer {
public:
    CarelessPlayer(const std::string& level, int checkpoint, bool afterDeath, const Press& press)
        : level(level), route(Route::load(routeFile(level))), wanted(checkpoint), afterDeath(afterDeath), press(press) {
    }

    bool play(Hands& hands) {
        if (ending) return false;
        if (phase == Phase::Route) {
            noteCheckpoints();
            if (phase == Phase::Route) return route.play(hands) || finish(kNotReached);
        }
        // She has won, or a story has taken her elsewhere; without her she may also be on her way back.
        if (GameManager::levelWon() || engine::scenes().activeName() != level) return finish(kLived);
        if (!findCat()) return phase == Phase::Back || finish(kLived);
        if (phase != Phase::Back && catIsDead()) return finish(where);
        switch (phase) {
        case Phase::Route:
        case Phase::Land:
            // Ends the move of the route that took her there: a jump lands, a lantern lets her out.
            if (!(standing() && hasControl() && hands.caughtUp())) {
                if (!route.play(hands)) next(Phase::Rest);
                return true;
            }
            if (!afterDeath && std::abs(cat().xy().x - seen->xy().x) > kNear) return finish(kPassedBy);
            next(Phase::Rest);
            [[fallthrough]];
        case Phase::Rest:
            if (++frames < kRestFrames && !(standing() && std::abs(cat().Velocity().x) < kAtRest)) return true;
            if (afterDeath && !died) {
                PlayerPlatformerController::_instance->die(true, "Trap");
                died = true;
                next(Phase::Back);
                return true;
            }
            next(Phase::Press);
            return true;
        case Phase::Back:
            if (++frames > kBackFrames)
                throw std::runtime_error("she never came back to the checkpoint: " + describeCat());
            if (!catIsDead() && hasControl()) next(Phase::Rest);
            return true;
        case Phase::Press:
            if (!pressing) {
                where = describeCat();
                pressing = press.make(hands);
            }
            pressing->advance();
            if (pressing->finished() || ++frames > kBackFrames) next(Phase::Watch);
            return true;
        case Phase::Watch: return ++frames < kWatchFrames || finish(kLived);
        }
        return false;
    }

    /// `kNotReached`, `kPassedBy`, `kLived`, or where she stood when the press began that killed her.
    const std::string& told() const { return *ending; }

private:
    enum class Phase { Route, Land, Rest, Back, Press, Watch };
    std::optional<std::string> ending;
    std::string where = "before the press, where the route left her,";

    void noteCheckpoints() {
        // At an ad checkpoint she stays, as a player who watches the video does.
        if (const auto& cat = PlayerPlatformerController::_instance; cat && cat->LastCheckPointAd)
            cat->LastCheckPointAd->activeSavePoint();
        if (!(CheckPoint::currentCheckPoint == seen) && (seen = CheckPoint::currentCheckPoint))
            if (++reached == wanted) phase = Phase::Land;
    }

    void next(Phase then) {
        phase = then;
        frames = 0;
    }

    bool finish(const std::string& how) {
        ending = how;
        return false;
    }

    std::string level;
    RoutePlayer route;
    int wanted;
    bool afterDeath;
    bool died = false;
    const Press& press;
    Phase phase = Phase::Route;
    engine::Ref<CheckPoint> seen;
    int reached = 0;
    int frames = 0;
    std::optional<Routine> pressing;
};

// The bosses hunt her: standing still at one of their checkpoints is meant to be deadly.
const std::set<std::string> kHunted{"level1-15", "level2-15", "level3-15"};

// Levels with a checkpoint that is still in reach of a hazard, each to be struck off once it is mended. The test fails
// for a listed level that has become safe, so that the list stays true.
const std::set<std::string> kStillUnsafe{};

class Checkpoints : public testing::TestWithParam<std::string> {};

TEST_P(Checkpoints, AreOutOfReachOfHazardsForOneCarelessPress) {
    const std::string& level = GetParam();
    if (kHunted.contains(level)) GTEST_SKIP() << "a boss hunts her";
    std::vector<std::string> unsafe;
    bool reached = true;
    for (int checkpoint = 1; reached; ++checkpoint) {
        ASSERT_LE(checkpoint, kMostCheckpoints);
        for (const bool afterDeath : {false, true}) {
            for (const Press& press : kPresses) {
                const std::string told = apart([&] {
                    CarelessPlayer player(level, checkpoint, afterDeath, press);
                    const std::vector<std::string> errors =
                        playLevel(level, [&](Hands& hands) { return player.play(hands); });
                    return errors.empty() ? player.told() : fmt::format("error: {}", fmt::join(errors, "\n"));
                });
                ASSERT_THAT(told, testing::Not(testing::StartsWith("error"))) << "checkpoint " << checkpoint;
                reached = told != kNotReached;
                if (!reached) break;
                if (told != kLived && told != kPassedBy)
                    unsafe.push_back(fmt::format("checkpoint {}{}: {} from {} kills her", checkpoint,
                                                 afterDeath ? ", back after a death" : "", press.name, told));
            }
            if (!reached) break;
        }
    }
    expectFaultsAsListed(kStillUnsafe, level, unsafe);
}

INSTANTIATE_TEST_SUITE_P(Routes, Checkpoints, testing::ValuesIn(routeNames(true)), testName);

} // namespace
