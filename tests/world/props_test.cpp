/*
 * Checks a wall that fades, a villager that hops and the smoke of a landing, each set up from YAML
 * and watched over game time.
 */
#include "engine/graphics/sprite_renderer.h"
#include "support/game_test.h"
#include "world/props/npc_mover.h"

namespace {

class PropsTest : public GameTest {
protected:
    void loadWith(const std::string& objects) { loadLevel("origin: [0, -1]\nmap: |\n  C\n  #\nobjects: " + objects); }
};

TEST_F(PropsTest, AFalseWallFadesWhileSheIsBehindItAndComesBack) {
    loadWith("[{template: zone, name: wall, at: [4, 0], scale: [4, 1], SpriteRenderer: {}, EnterHider: {hideSprite: "
             "self}}]");
    // This is a reference, so the later checks read the colour of the moment and not a copy.
    const engine::Color& color = component<engine::SpriteRenderer>("wall").color;
    runTo(2.5f);
    EXPECT_NEAR(color.a, 0.5, 0.1);
    runTo(5);
    EXPECT_EQ(color.a, 0);
    runTo(8);
    EXPECT_EQ(color.a, 1);
}

TEST_F(PropsTest, AVillagerHopsToItsHeightLandsInItsRangeAndCanBeHeldStill) {
    loadWith(
        "[{name: villager, at: [5, 0], SpriteRenderer: {}, Animator: {controller: {states: {idle: {}, jumping: {}}}},"
        " npcMover: {waitTime: 0.5, moveTime: 1, jumpHeight: 2, range: [1, 2]}}]");
    const engine::Object& villager = object("villager");
    ASSERT_TRUE(stepUntil([&] { return villager.position().y > 0; }));
    // Held in mid-hop, it still finishes: with a moveTime of 1 it is near its peak 0.5 s later,
    // and then lands 1 to 2 units from x 5. The last 3 seconds are six times its waitTime, so
    // another hop would show.
    component<npcMover>("villager").activeNPC(false);
    stepSeconds(0.5f);
    EXPECT_NEAR(villager.position().y, 2, 0.1);
    stepSeconds(0.6f);
    EXPECT_NEAR(villager.position().x, 6.5, 0.5);
    EXPECT_FALSE(stepUntil([&] { return villager.position().y != 0; }, 3));
}

TEST_F(PropsTest, LandingRaisesSmokeThatStaysWhereItRose) {
    loadWith("[]");
    tap(engine::Button::Jump);
    stepSeconds(1.1f);
    const auto puffsAt = [](float x) {
        return std::ranges::count_if(engine::stage().findAll<engine::SpriteRenderer>(), [&](const auto& puff) {
            return puff->object().name == "puff" && puff->color.a > 0 && std::abs(puff->position().x - x) < 0.7f;
        });
    };
    // No step follows this move, so smoke attached to her would be found around 5.5 and not at
    // 0.5.
    cat().object().move({5, 0});
    EXPECT_GE(puffsAt(0.5f), 2);
}

} // namespace
