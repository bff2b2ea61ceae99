/*
 * Feeds made-up touches to InputManager and checks two results: how a swipe turns into a drag
 * speed that dies away, and which clickable object a press reaches. Each test loads a small scene,
 * sends Began, Moved and Ended in that order, and then reads either InputManager's static fields
 * or the calls that a Toy has noted. The static fields do not belong to a scene, so a test that
 * changes one puts it back.
 */
#include "engine/graphics/camera.h"
#include "engine/scene/registry.h"
#include "support/game_test.h"
#include "ui/menu/input_manager.h"

namespace {

using engine::Phase;
using engine::Vec2;
using testing::ElementsAre;

constexpr int kMouse = engine::PointerEvent::kMouse;

struct Toy : engine::Component, IClickableTarget {
    void OnClick(engine::Vec3 at) override { felt.push_back(fmt::format("click {:.1f}", at.x)); }
    void OnDrag(engine::Vec3 at) override { felt.push_back(fmt::format("drag {:.1f}", at.x)); }
    void OnRelease() override { felt.emplace_back("release"); }

    std::vector<std::string> felt;
};

using InputManagerTest = GameTest;

TEST_F(InputManagerTest, ASwipeFlingsByItsLastFiveSamplesAndDiesAway) {
    const struct {
        int pointer;
        // Every move is 40 pixels. The mouse is expected to fling at 32, the mean of four 40s and
        // one 0, and finger 0 at half of that.
        float speed, fling;
    } cases[]{{kMouse, 40, 32}, {0, 12, 16}};
    for (const auto& [pointer, speed, fling] : cases) {
        engine::device().touch = pointer != kMouse;
        loadScene("objects: [{InputManager: {}}]");
        touch(pointer, Phase::Began, {0, 100});
        for (float x = 40; x <= 320; x += 40) touch(pointer, Phase::Moved, {x, 100});
        EXPECT_TRUE(InputManager::holdDown);
        EXPECT_FLOAT_EQ(InputManager::moveRate, 0.25f);
        EXPECT_FLOAT_EQ(InputManager::uncontrolDragSpeed, speed);

        InputManager::canDrag = false;
        touch(pointer, Phase::Ended, {320, 100});
        EXPECT_EQ(InputManager::moveRate, 0);
        EXPECT_FLOAT_EQ(InputManager::dragSpeed, fling);
        EXPECT_LE(InputManager::uncontrolDragSpeed, speed);
        stepSeconds(2);
        EXPECT_FALSE(InputManager::holdDown);
        EXPECT_NEAR(InputManager::dragSpeed + InputManager::uncontrolDragSpeed, 0, 0.01);
        // Static, so the next round and later tests would find it off. A failed EXPECT does not
        // return, so this line is still reached.
        InputManager::canDrag = true;
    }
}

TEST_F(InputManagerTest, PicksOnlyWhatIsOnItsLayerAndUnderNoWindow) {
    // The scene below names Toy as a component, so the type is registered before the load.
    engine::registry().add<Toy>("Toy");
    loadScene(R"(
objects:
  - {InputManager: {}, Camera: {}}
  - {name: toy, layer: 14, at: [-3, 0], BoxCollider: {size: 1}, Toy: {}}
  - {name: in-front, at: [-3, 0, -1], BoxCollider: {size: 1}, Toy: {}}
  - {name: covered, layer: 14, BoxCollider: {size: 1}, Toy: {}}
  - {Canvas: {}, children: [{RectTransform: {size: 100}, Image: {}}]}
)");
    const auto pixel = [](float x) { return engine::Camera::main()->worldToScreen({x, 0}); };
    // Both drags end at x = 2, outside either box. The toy's box spans -3.5 to -2.5, so its "drag
    // 2.0" shows that a picked object keeps the drag after the pointer has left it.
    for (const float x : {-3.f, 0.f}) {
        touch(kMouse, Phase::Began, pixel(x));
        touch(kMouse, Phase::Moved, pixel(2));
        touch(kMouse, Phase::Ended, pixel(2));
    }
    EXPECT_THAT(component<Toy>("toy").felt, ElementsAre("click -3.0", "drag 2.0", "release"));
    EXPECT_THAT(component<Toy>("in-front").felt, ElementsAre());
    EXPECT_THAT(component<Toy>("covered").felt, ElementsAre());
}

} // namespace
