#pragma once

#include "challenge/challenge_manager.h"
#include "challenge/level_generator.h"
#include "core/level_manager.h"
#include "engine/base/device.h"
#include "playtest/route/challenge_bot.h"
#include "playtest/route/world.h"
#include "support/game_test.h"

/// The real challenge scene, on a day of the test's choosing.
class ChallengeTest : public GameTest {
protected:
    /// A day of January 2028 on the local clock. The 2nd plays chapter 1, the 3rd chapter 2 and the 4th chapter 3.
    static void setDay(int day) {
        std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_year = 128, .tm_isdst = -1};
        engine::device().now = [now = std::chrono::system_clock::from_time_t(std::mktime(&noon))] { return now; };
    }

    void enter(int day = 2) {
        setDay(day);
        LevelManager::ChangeScene(ChallengeManager::kScene);
        step(5);
    }

    /// Has the bot play until it has won so many levels, or the condition holds.
    void win(
        int levels = 1, const std::function<bool()>& until = [] { return false; }) {
        constexpr int kMostFrames = 20000;
        playtest::Hands hands;
        for (int level = 0; level < levels; ++level) {
            const engine::Routine bot = playtest::winChallengeLevel(hands);
            for (int frame = 0; bot.advance(), !bot.finished() && !until(); ++frame) {
                ASSERT_TRUE(!cat().isDead && frame < kMostFrames) << playtest::describeCat();
                running->frame(engine::Clock::kDefaultStep, hands.deliver());
            }
        }
        release(engine::Button::Left);
        release(engine::Button::Right);
        step();
    }

    static ChallengeManager& manager() { return *ChallengeManager::_instance; }
    static LevelGenerator& generator() { return *LevelGenerator::find(); }
};
