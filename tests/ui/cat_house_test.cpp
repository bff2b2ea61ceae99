/*
 * Opens the cat house in a bare scene and steps frame by frame to check how the cats roam, are
 * carried and stand in for skins, and how the clock and the jukebox run. open() shows the house
 * with its clock and music on and gives its controller. point() takes places in the room and turns
 * them into touches through the scene's camera. cats() searches the stage at each call, because
 * cats come and go as skins are owned, highlighted or bought.
 */
#include "core/audio/sound_manager.h"
#include "core/progress/item_manager.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/ui/text.h"
#include "support/game_test.h"
#include "support/heard_sounds.h"
#include "ui/house/cat_house_cat.h"
#include "ui/house/cat_house_controller.h"
#include "ui/house/music_node.h"

namespace {

using engine::Phase;
using engine::Vec2;
using testing::ElementsAre;
using testing::IsEmpty;

// The walls are this far to either side of the middle, so the room is 8 wide.
constexpr float kHalfWidth = 4;
constexpr float kOnTheFloor = -2.17f;

class CatHouseTest : public GameTest {
protected:
    // point() needs the camera to turn a place in the room into one on the screen.
    CatHouseTest() { loadScene("objects: [{InputManager: {}}, {z: -10, Camera: {}}]"); }

    CatHouseController& open() {
        CatHouseController& house = *CatHouseController::Show(true);
        house.ShowTimeText(true);
        house.EnableMusic(true);
        stepSeconds(0.3f);
        return house;
    }

    void point(Phase phase, Vec2 world) {
        touch(engine::Pointer::kMouse, phase, engine::Camera::main()->worldToScreen(world));
    }

    static const Skin& skin(int id) { return *ItemManager::_instance->getSkinById(id); }
    static auto cats() { return engine::stage().findAll<CatHouseCat>(); }
    static std::string textOf(const char* name) { return component<engine::ui::Text>(name).text; }
    static std::string music() { return component<engine::AudioSource>("music").clip->name; }
};

TEST_F(CatHouseTest, EveryOwnedCatRoamsTheRoomItsLedgesAndRoundItsWalls) {
    // Ownership is set before the house opens, and the one skin left out must have no cat.
    for (const Skin* each : ItemManager::_instance->skins) each->SetCanUse(each->id != 4);
    open();
    ASSERT_EQ(cats().size(), 8u);

    int wraps = 0, climbs = 0;
    std::set<std::string> poses;
    std::map<int, Vec2> last;
    std::map<int, bool> wasOnFloor;
    // The 5400 frames give the cats time to wrap round, climb and strike each pose expected below.
    for (int frame = 0; frame < 60 * 90; ++frame, step()) {
        for (const auto& cat : cats()) {
            const Vec2 at = cat->xy();
            ASSERT_LT(std::abs(at.x), kHalfWidth + 0.1f);
            ASSERT_GT(at.y, kOnTheFloor - 0.1f);
            // The exchange stores this frame's place and gives the last one. A jump of more than 7
            // in one frame can only be a wrap from wall to wall. A cat's first entry starts at
            // zero, at most 4.1 from where she can be, so it never counts.
            if (const Vec2 before = std::exchange(last[cat->Id()], at); std::abs(before.x - at.x) > 7) {
                ++wraps;
                const engine::Object& copy = *cat->object().find("shadow");
                EXPECT_TRUE(copy.active());
                EXPECT_NEAR(copy.xy().x, before.x, 0.1f) << "her copy stands where she was";
            }
            const std::string& pose = cat->object().getInChildren<engine::Animator>()->stateName();
            poses.insert(pose);
            const bool onFloor = at.y < kOnTheFloor + 0.1f;
            // The floor flag is exchanged only while she walks, so it tells where she last walked.
            // A leap up to a ledge therefore counts once, when she walks on it after having walked
            // on the floor.
            if (pose == "walk" && std::exchange(wasOnFloor[cat->Id()], onFloor) && !onFloor) ++climbs;
        }
    }
    EXPECT_GT(wraps, 0);
    EXPECT_GT(climbs, 0);
    EXPECT_THAT(poses, testing::IsSupersetOf({"walk", "sit", "sleep", "rise", "fall"}));
}

TEST_F(CatHouseTest, ACatHangsFromThePointerWithinTheRoomAndFallsOntoALedgeWhenLetGo) {
    open();
    CatHouseCat& cat = *cats().front();
    HeardSounds heard;
    point(Phase::Began, cat.xy());
    EXPECT_THAT(heard.take(), ElementsAre("effects/meow"));
    // The pointer goes beyond the wall and too high, and she has to stop at the room's limits of 4
    // and 1.55.
    point(Phase::Moved, {6, 3});
    stepSeconds(1);
    EXPECT_EQ(cat.xy(), Vec2(kHalfWidth, 1.55f));
    EXPECT_EQ(cat.Rig()->velocity(), Vec2(0));

    const Vec2 mantel = object("mantel").xy();
    point(Phase::Moved, mantel + Vec2(0, 1));
    point(Phase::Ended, mantel + Vec2(0, 1));
    // She has to be seen falling first. Just after she is let go her speed is still near zero, and
    // the wait for the landing would end at once.
    ASSERT_TRUE(stepUntil([&] { return cat.Rig()->velocity().y < -1; }, 1));
    ASSERT_TRUE(stepUntil([&] { return cat.Rig()->velocity().y > -0.1f; }, 1));
    EXPECT_NEAR(cat.Col()->bounds().y, mantel.y, 0.05f);

    // With sound switched off, picking her up must be silent.
    SoundManager::_instance->ToggleSound();
    point(Phase::Began, cat.xy());
    EXPECT_THAT(heard.take(), IsEmpty());
}

TEST_F(CatHouseTest, AVisitorStandsInForASkinUntilItIsBoughtOrTheHouseCloses) {
    CatHouseController& house = open();
    // A step comes first so that cats added or removed are up to date. A lit cat is drawn in plain
    // white. Comparing the sizes catches two cats with the same id, which the map would merge.
    const auto lit = [&] {
        step();
        std::map<int, bool> shown;
        for (const auto& cat : cats())
            shown[cat->Id()] = cat->object().getInChildren<engine::SpriteRenderer>()->color == engine::kWhite;
        EXPECT_EQ(shown.size(), cats().size());
        return shown;
    };
    using Lit = std::map<int, bool>;

    // The second visitor replaces the first, and asking for her twice must not bring two.
    for (const int id : {1, 2, 2}) house.HighlightCat(&skin(id));
    EXPECT_EQ(lit(), (Lit{{0, false}, {2, true}}));
    // Once bought she is no longer a visitor, so the next one joins her rather than taking her
    // place.
    skin(2).SetCanUse(true);
    house.HighlightCat(&skin(3));
    EXPECT_EQ(lit(), (Lit{{0, false}, {2, false}, {3, true}}));
    // Highlighting a resident sends the visitor away and brings nobody new.
    house.HighlightCat(&skin(0));
    EXPECT_EQ(lit(), (Lit{{0, true}, {2, false}}));

    house.HighlightCat(&skin(3));
    // Closing takes the visitor along and leaves the two owned cats.
    house.InternalShow(false);
    EXPECT_EQ(lit().size(), 2u);
}

TEST_F(CatHouseTest, TheClockBlinksOnRealTime) {
    // Months count from 0 and years from 1900, so this is 3 February 2030, 21:07 local time. The
    // -1 leaves daylight saving for mktime() to work out.
    std::tm evening{.tm_min = 7, .tm_hour = 21, .tm_mday = 3, .tm_mon = 1, .tm_year = 130, .tm_isdst = -1};
    engine::device().now = [now = std::mktime(&evening)] { return std::chrono::system_clock::from_time_t(now); };
    open();
    // The colon has to go on blinking although game time stands still. The device's time is fixed
    // too, so the minute can't change during the test.
    engine::clock().setTimeScale(0);
    EXPECT_THAT(textOf("clock/date"), testing::HasSubstr(", 03 "));
    for (const char* time : {"09:07 ", "09 07 ", "09:07 "}) {
        EXPECT_THAT(textOf("clock/time"), testing::StartsWith(time));
        stepSeconds(1);
    }
}

TEST_F(CatHouseTest, TheJukeboxPlaysAnIntroIntoItsLoopAndGoesBackToTheMenuMusic) {
    open();
    click("JukeboxButton");
    stepSeconds(0.3f);
    // Kept to show further down that the cats stay put while the jukebox is open.
    const Vec2 resting = cats().front()->xy();
    click("Track5");
    EXPECT_EQ(music(), "music/boss-intro-2");
    EXPECT_EQ(textOf("now-playing/title"), "Darel Ivens - Stop Looking…");
    stepSeconds(1.1f);
    // The playing track's disc has made two quarter turns by now, while the others rest.
    EXPECT_EQ(object("Track5/disc").local().angle, -180);
    EXPECT_EQ(object("Track1/disc").local().angle, 0);

    ASSERT_TRUE(stepUntil([] { return music() == "music/boss-2"; }, 60));
    // Pressing the track that plays must not send it back to its intro.
    click("Track5");
    EXPECT_EQ(music(), "music/boss-2");
    EXPECT_EQ(cats().front()->xy(), resting);

    click("HouseBackButton");
    EXPECT_EQ(music(), "music/menu-1");
    EXPECT_FALSE(component<MusicNode>("Track5").Selected());
    open();
    EXPECT_TRUE(object("room").active());
    click("JukeboxButton");
    // The menu music belongs to the first track, so its disc is the one that turns, by a single
    // quarter so far.
    stepSeconds(0.6f);
    EXPECT_EQ(object("Track1/disc").local().angle, -90);
}

} // namespace
