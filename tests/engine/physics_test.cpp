/*
 * Tests the physics world through small scenes: contacts and triggers, ray and shape queries, tile
 * colliders, bodies made of several colliders, forces and a sliding joint. Most tests load a
 * scene, move or step it and compare places with values that follow from the shapes' sizes. For
 * contacts, a Witness on an object writes down what it is told, and heardBy hands that list over.
 * Queries are often made right after a change and without a step, since they must see the scene as
 * it is then.
 */
#include "engine/physics/physics.h"
#include "engine/scene/registry.h"
#include "engine/scene/tilemap.h"
#include "support/engine_test.h"

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

/// Notes the contacts that begin and end on its object.
struct Witness : Component {
    void onCollisionEnter(const Collision& collision) override { hear("hit", collision.other); }
    // The points are replaced at each call, so they are those of the latest contact and don't pile
    // up.
    void onCollisionStay(const Collision& collision) override {
        points.assign(collision.contacts.begin(), collision.contacts.end());
    }
    void onCollisionExit(const Collision& collision) override { hear("left", collision.other); }
    void onTriggerEnter(Collider& other) override { hear("in", other); }
    void onTriggerExit(Collider& other) override { hear("out", other); }

    // The note is made before the reply runs, so it is kept even when the reply switches a
    // collider off and so causes the next call.
    void hear(const std::string& what, Collider& other) {
        heard.push_back(what + " " + other.object().name);
        if (reply) reply(other);
    }

    std::vector<std::string> heard;
    std::vector<ContactPoint> points;
    std::function<void(Collider&)> reply;
};

class PhysicsTest : public EngineTest {
protected:
    PhysicsTest() { registry().add<Witness>("Witness"); }

    static std::vector<std::string> heardBy(std::string_view name) {
        // Taking the list also empties it, so a later call returns just what was heard since.
        return std::exchange(component<Witness>(name).heard, {});
    }

    void loadBoxOnFloor() {
        // The floor's top is at y 0, and the box, half a unit high, falls from 1. A second is
        // enough for it to land and come to rest.
        loadScene(R"(
objects:
  - {name: floor, at: [0, -0.5], BoxCollider: {size: [20, 1]}, Witness: {}}
  - {name: box, at: [0, 1], Body: {}, BoxCollider: {size: 0.5}, Witness: {}}
)");
        stepSeconds(1);
    }
};

TEST_F(PhysicsTest, ABoxLandsOnceAndRests) {
    loadBoxOnFloor();
    // Half the box's height is 0.25; the rest is the small gap that the solver may leave between
    // resting shapes.
    EXPECT_NEAR(object("box").xy().y, 0.255f, 0.006f);
    EXPECT_THAT(heardBy("box"), ElementsAre("hit floor"));
    EXPECT_THAT(heardBy("floor"), ElementsAre("hit box"));
    // The normal points from the other object to the one that is told, so the two sides hear
    // opposite directions.
    EXPECT_EQ(component<Witness>("box").points.at(0).normal, Vec2(0, 1));
    EXPECT_EQ(component<Witness>("floor").points.at(0).normal, Vec2(0, -1));
}

TEST_F(PhysicsTest, EveryWayOfPartingGivesOneExit) {
    const std::map<std::string, std::function<void()>> ways{
        {"moved",
         [] {
             object("floor").move({0, -5});
         }},
        {"disabled", [] { component<Collider>("floor").setEnabled(false); }},
        {"switched off", [] { object("floor").setActive(false); }},
        {"destroyed", [] { object("floor").destroy(); }},
        {"ignored", [] { physics().ignoreCollision(component<Collider>("floor"), component<Collider>("box")); }},
    };
    // Each way gets a new scene, as the floor may be gone after the last one. The box must hear
    // one exit, not one per step, and then fall through where the floor was.
    for (const auto& [way, part] : ways) {
        loadBoxOnFloor();
        part();
        step(20);
        EXPECT_THAT(heardBy("box"), ElementsAre("hit floor", "left floor")) << way;
        EXPECT_LT(object("box").xy().y, 0) << way;
    }
}

TEST_F(PhysicsTest, ASceneIsTakenDownWithoutExits) {
    loadBoxOnFloor();
    // The replies are set after the landing, so its contact doesn't count. Any exit sent while the
    // scene is taken down fails the test.
    for (const char* name : {"box", "floor"}) component<Witness>(name).reply = [](Collider&) { ADD_FAILURE(); };
    loadScene("objects: []");
}

TEST_F(PhysicsTest, AKinematicTriggerMeetsWallsAndTriggersAndMayVanishInItsReply) {
    loadScene(R"(
objects:
  - {name: bullet, Body: {kind: Kinematic}, CircleCollider: {radius: 0.1, isTrigger: true}, Witness: {}}
  - {name: zone, at: [1, 0], BoxCollider: {size: 0.5, isTrigger: true}, Witness: {}}
  - {name: post, at: [1, 0.6], BoxCollider: {size: 0.9}}
  - {name: wall, at: [3, 0], BoxCollider: {}, Witness: {}}
  - {name: second-wall, at: [3, 0], BoxCollider: {}}
)");
    component<Body>("bullet").setVelocity({3, 0});
    // The two walls stand in the same place. Switching off the bullet's collider in the reply to
    // the first must keep the second from being reported, and it also brings the "out wall".
    component<Witness>("bullet").reply = [](Collider& other) {
        if (!other.isTrigger()) component<Collider>("bullet").setEnabled(false);
    };
    stepSeconds(2);
    // The post doesn't appear: its lower edge is at 0.6 - 0.45 = 0.15, and the bullet reaches up
    // to 0.1.
    EXPECT_THAT(heardBy("bullet"), ElementsAre("in zone", "out zone", "in wall", "out wall"));
    EXPECT_THAT(heardBy("zone"), ElementsAre("in bullet", "out bullet"));
    // The bullet's side hears of the wall, but a solid collider is not told of a trigger. The zone
    // is a trigger itself and does hear.
    EXPECT_THAT(heardBy("wall"), IsEmpty());
}

TEST_F(PhysicsTest, ContactPointsNameEveryTouchedTileAndTheColliderFollowsTheirRemoval) {
    loadScene(R"(
objects:
  - {name: ground, Tilemap: {}, TilemapCollider: {}}
  - {name: jaw, at: [3, 2], Body: {kind: Kinematic, touchesAll: true}, BoxCollider: {size: [3, 0.5]}, Witness: {}}
map: |
  #######
  #######
legend: {'#': {tiles: ground}}
)");
    step();
    // Two outlines for fourteen tiles and the jaw: the tiles are joined and don't have a shape
    // each.
    EXPECT_EQ(physics().outlines().size(), 2u);
    Tilemap& tiles = component<Tilemap>("ground");
    // A contact lies on the edge of a tile, where the cell would be in doubt. The normal points to
    // the jaw, so going 0.01 against it lands inside the touched tile.
    for (const ContactPoint& contact : component<Witness>("jaw").points)
        tiles.set(tiles.cellAt(contact.point - contact.normal * 0.01f), false);

    std::vector<float> heights;
    // The jaw spans x 1.5 to 4.5 and so touches the tiles 1 to 4, whose columns drop from 2 to 1.
    // The rays are cast before any step, so the collider must already have followed the removal.
    for (int x = 0; x < 7; ++x)
        heights.push_back(physics().raycast({x + 0.5f, 5}, {0, -1}, 9, {.except = &object("jaw")}).point.y);
    EXPECT_THAT(heights, ElementsAre(2, 1, 1, 1, 1, 2, 2));
    step();
    EXPECT_THAT(heardBy("jaw"), ElementsAre("hit ground", "left ground"));
}

TEST_F(PhysicsTest, ABoxSlidesOverSeams) {
    std::string scene = "objects:\n  - {name: box, at: [0, 0.26], Body: {}, BoxCollider: {size: 0.5}}\n";
    // Twelve separate boxes with level tops make a floor with a seam at every unit.
    for (int x = 0; x < 12; ++x) scene += fmt::format("  - {{at: [{}, -0.5], BoxCollider: {{}}}}\n", x);
    for (const float speed : {0.3f, 2.f}) {
        loadScene(scene);
        Body& box = component<Body>("box");
        for (int i = 0; i < 300; ++i) {
            // The speed is set anew before each step and checked after it, so a single snag on a
            // seam shows at once. The vertical speed is left to gravity, which keeps the box
            // pressed on the floor. At speed 2 it goes about 10 units and stays on the row.
            box.setVelocity({speed, box.velocity().y});
            step();
            ASSERT_GT(box.velocity().x, speed - 0.1f) << "at " << box.xy().x;
        }
    }
}

TEST_F(PhysicsTest, QueriesSeeTheExactShapesWhereTheyNowAre) {
    loadScene(R"(
objects:
  - {name: zone, at: [1, 0], BoxCollider: {size: 0.5, isTrigger: true}}
  - {name: ball, layer: 9, at: [3, 0], CircleCollider: {}}
  - {name: holder, children: [{name: wall, at: [6, 0], angle: 90, scale: [4, 2], BoxCollider: {}}]}
)");
    const auto reach = [](Vec2 origin, Filter filter) { return physics().raycast(origin, {1, 0}, 9, filter).distance; };
    EXPECT_FLOAT_EQ(reach({0, 0}, {.triggers = true}), 0.75f);
    // The ray passes above the zone, whose top is at 0.25, and meets the ball where it is round: 3
    // - √(0.25 - 0.09) = 2.6. Its bounding box would give 2.5.
    EXPECT_FLOAT_EQ(reach({0, 0.3f}, {}), 2.6f);
    // Without the ball and the trigger the wall is next. Turned by 90 degrees, its scale of 2 lies
    // along x, so its near side is at 6 - 1 = 5.
    EXPECT_FLOAT_EQ(reach({0, 0}, {allLayersBut(9)}), 5);
    EXPECT_FALSE(physics().raycast({0, 0}, {1, 0}, 2.4f));
    // A ray that starts inside a shape counts as a hit, however short it is.
    EXPECT_TRUE(physics().raycast({6, 0}, {1, 0}, 0.02f));

    object("holder").move({1, 0});
    // Moving the parent moves the wall for the next query without a step. The ray at 1.9 is just
    // below the wall's top at 2.
    EXPECT_NEAR(reach({0, 1.9f}, {}), 6, 1e-5f);
    // This point is 0.42 from the ball's centre and inside its radius of 0.5. The next one is 0.57
    // away and outside, though still within the ball's bounding square.
    EXPECT_EQ(physics().overlapPoint({3.3f, 0.3f}, layerBit(9)), &component<Collider>("ball"));
    EXPECT_FALSE(physics().overlapPoint({3.4f, 0.4f}));
    EXPECT_FALSE(physics().overlapPoint({3, 0}, layerBit(14)));
}

TEST_F(PhysicsTest, ACastGivesTheNearestFirstAndLetsABodyOutOfAnOverlap) {
    loadScene(R"(
objects:
  - {name: far, at: [5, 0], BoxCollider: {}}
  - {name: farthest, at: [7, 0], BoxCollider: {}}
  - {name: near, at: [3, 0], BoxCollider: {}}
  - {name: floor, at: [0, -0.97], BoxCollider: {}}
  - {name: mover, Body: {kind: Kinematic}, BoxCollider: {}}
)");
    const Body& mover = component<Body>("mover");
    std::array<Hit, 2> hits;
    // Three boxes lie ahead but the array holds two, so the nearest must be kept whatever their
    // order in the scene. The direction has length 2, yet the distance is in units: from the
    // mover's side at 0.5 to 2.5.
    ASSERT_EQ(mover.cast({2, 0}, 10, {}, hits), 2u);
    EXPECT_EQ(hits[0].distance, 2);
    EXPECT_EQ(hits[0].normal, Vec2(-1, 0));
    EXPECT_EQ(hits[1].distance, 4);

    // The floor's top is at -0.47, so it overlaps the mover by 0.03. That doesn't count as a hit
    // on the way up or sideways; going down it blocks at distance 0.
    EXPECT_EQ(mover.cast({0, 1}, 10, {}, hits), 0u);
    ASSERT_EQ(mover.cast({0, -1}, 0.01f, {}, hits), 1u);
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[0].normal, Vec2(0, 1));
}

TEST_F(PhysicsTest, AColliderBelongsToTheBodyAboveItUntilItIsTakenAway) {
    loadScene(R"(
objects:
  - {at: [0, -0.5], BoxCollider: {size: [20, 1]}}
  - {name: table, at: [0, 3], Body: {}, BoxCollider: {}, children: [{name: leg, at: [0, -1], BoxCollider: {}}]}
)");
    stepSeconds(1);
    // The leg is part of the table's body and reaches 1.5 below its centre, so that is the height
    // at which the table rests.
    EXPECT_NEAR(object("table").xy().y, 1.51f, 0.01f);
    object("leg").setParent(nullptr);
    // Moved aside, the table doesn't land on its former leg, which no longer belongs to it, and
    // comes to rest on its own half height of 0.5.
    object("table").move({3, 0});
    stepSeconds(1);
    EXPECT_NEAR(object("table").xy().y, 0.51f, 0.01f);
}

TEST_F(PhysicsTest, ForcesHeedMassAndFrozenAxes) {
    loadScene("objects: [{name: box, at: [0, 3], Body: {mass: 4, freezeY: true}, BoxCollider: {}}]");
    Body& box = component<Body>("box");
    box.object().move({0, 1});
    component<BoxCollider>("box").setSize({3, 3});
    box.addForce({120, 120});
    step(10);
    // A force acts for one step: 120 / 4 / 60 = 0.5. The larger size must not change the given
    // mass, and neither gravity nor the upward force moves the frozen axis, though the move by
    // hand does count.
    EXPECT_NEAR(box.velocity().x, 0.5f, 1e-4f);
    EXPECT_NEAR(box.xy().y, 4, 1e-4f);
}

TEST_F(PhysicsTest, ASliderDrawsItsBodyToTheLimitAndHoldsItUp) {
    loadScene(R"(
objects:
  - {name: arm, at: [5, 2], scale: [-1, 1], SliderJoint: {limits: {lower: 0.5, upper: 2}, motor: {speed: -1}}}
  - {name: box, Body: {}, BoxCollider: {size: 0.5}}
)");
    SliderJoint& arm = component<SliderJoint>("arm");
    // The arm is mirrored, so its axis points left, and a box at x 4 is at translation 1.
    object("box").setXy({4, 2});
    arm.connectedBody = object("box").get<Body>();
    step(15);
    // The motor draws the box in at 1 unit a second, so 15 steps take it from 1 to 0.75. Later it
    // stops at the lower limit of 0.5, which is x 4.5, and the joint alone holds it at that
    // height.
    EXPECT_NEAR(arm.translation(), 0.75f, 0.01f);
    stepSeconds(1);
    EXPECT_NEAR(object("box").xy().x, 4.5f, 0.01f);
    EXPECT_NEAR(object("box").xy().y, 2, 0.01f);

    object("box").destroy();
    step(2);
    // The joint outlives the body it was connected to and then reads as 0.
    EXPECT_EQ(arm.translation(), 0);
}

} // namespace
