/*
 * Builds scenes from YAML text, runs them frame by frame and checks the order of calls, the faults
 * reported and the objects left. Components made by the engine write into one shared diary, which
 * tests read and empty between phases. Component types must be registered before a scene that
 * names them is loaded, and loadScene() has already run a first frame when it returns. Faults in
 * data don't throw at the test but are logged, and takeErrors() collects them. Later tests use
 * small asset types that note when and on which thread they were made.
 */
#include "engine/scene/call.h"
#include "engine/scene/scene_plan.h"
#include "engine/scene/tilemap.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

#include <future>
#include <thread>

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;
using testing::UnorderedElementsAre;

namespace {

// Shared by all objects, so that it shows the order of calls between them. It outlives a test, so
// the fixture clears it.
std::vector<std::string> diary;

/// Writes down what happens to it.
class Witness : public Component {
public:
    // These are the names that scene files use, and they needn't match the members: "friend", a
    // keyword in C++, stands for other.
    static void describe(Type<Witness>& type) {
        type.field("friend", &Witness::other).field("count", &Witness::count).field("call", &Witness::call);
        type.method("add", &Witness::add);
    }

    void awake() override { note("awake"); }
    void start() override { note("start"); }
    void onDestroy() override { note("destroy"); }
    void add(int amount) { count += amount; }

    // The count tells how far the routine has come: 1 as soon as it is run, 2 after a second of
    // game time, 3 after half a second of real time. The last wait is a routine of its own, and
    // this one goes on when that ends.
    Routine countSlowly() {
        ++count;
        co_await seconds(1);
        ++count;
        co_await pauseInRealTime();
        ++count;
    }

    Ref<Object> other;
    Call call;
    int count = 0;

private:
    static Routine pauseInRealTime() { co_await realSeconds(0.5f); }
    void note(const char* what) const { diary.push_back(object().name + " " + what); }
};

/// Writes down its frame calls; "a" makes another ticker in its first.
class Ticker : public Component {
public:
    static void describe(Type<Ticker>&) {}

    void update() override {
        diary.push_back(object().name + " update");
        // The flag is set before the new object is made, so "a" makes only one in its life.
        if (object().name == "a" && !std::exchange(spawned, true)) stage().create("b")->add<Ticker>();
    }
    void lateUpdate() override { diary.push_back(object().name + " late"); }

    /// Notes each frame that it goes on in, and in its second starts the same on `other`.
    Routine tick(Ticker* other) {
        for (int frame = 0;; ++frame) {
            diary.push_back(object().name + " tick");
            // The second routine gets nullptr, so it starts no further one.
            if (frame == 1 && other) other->run(other->tick(nullptr));
            co_await nextFrame();
        }
    }

private:
    bool spawned = false;
};

/// Takes its frame calls from a base class, not from its own overrides.
class Heir : public Ticker {
public:
    // Needed beside the inherited one, which takes a Type<Ticker>.
    static void describe(Type<Heir>&) {}
};

class SceneTest : public EngineTest {
protected:
    SceneTest() {
        diary.clear();
        registry().add<Witness>("Witness").add<Ticker>("Ticker").add<Heir>("Heir");
    }
};

TEST_F(SceneTest, AllWakeInFileOrderBeforeAnyStartsAndHiddenOnesWait) {
    // The awake calls go through the whole tree, parents before children, before the first start.
    // The hidden c gets neither.
    loadScene("objects: [{name: a, Witness: {}, children: [{name: b, Witness: {}}]},"
              " {name: c, active: false, Witness: {}}, {name: d, Witness: {}}]");
    EXPECT_THAT(std::exchange(diary, {}),
                ElementsAre("a awake", "b awake", "d awake", "a start", "b start", "d start"));
    // Showing c wakes it at once, but its start waits for the next frame.
    object("c").setActive(true);
    // One that goes before its first frame never starts.
    stage().create("e")->add<Witness>();
    object("e").destroy();
    // Carries out the destruction without running a frame, so e is gone before a start could reach
    // it.
    stage().destroyDue();
    step();
    EXPECT_THAT(diary, ElementsAre("c awake", "e awake", "e destroy", "c start"));
}

TEST_F(SceneTest, ATemplatesNamesMeanItsOwnObjectsAndCanBeChangedFromOutside) {
    assets().provide("templates/pair.yaml",
                     "Witness: {friend: twin, call: twin.add(2)}\nchildren: [{name: twin, Witness: {count: 1}}]");
    loadScene("objects: [{template: pair, name: a}, {template: pair, name: b, with: {twin: {Witness: {count: 5}}}}]");
    // The template gives the twin a count of 1, b's "with" changes that to 5, and the call adds 2,
    // which makes 7. The twin of a keeps its 1, so neither the change nor the call reaches across.
    component<Witness>("b").call();
    EXPECT_EQ(component<Witness>("b").other, &object("b/twin"));
    EXPECT_EQ(component<Witness>("a/twin").count, 1);
    EXPECT_EQ(component<Witness>("b/twin").count, 7);
}

TEST_F(SceneTest, EveryFaultInDataNamesItsFileLineAndCause) {
    const std::pair<const char*, const char*> cases[] = {
        {"  - {Witless: {}}", "unknown component 'Witless'"},
        {"  - {Witness: {cuont: 1}}", "no field 'cuont'"},
        {"  - {Witness: {count: many}}", "'many' is not a whole number"},
        {"  - {Witness: {friend: nobody}}", "no object named 'nobody'"},
        {"  - {Witness: {call: subtract(1)}}", "no method 'subtract'"},
        {"  - {template: nothing}", "no file templates/nothing.yaml"},
        {"  - {name: a, name: b}", "given twice"},
        {"  - {name: [}", "illegal flow end"},
        {"  - {at: [nan, 0]}", "'nan' is not a number"},
        {"  - {name: a, tag: &bare a}\nlegend: {x: {tiles: *bare}}\nmap: x", "'a' has no Tilemap"},
        {"map: '?'", "'?' is not in the legend"},
    };
    for (const auto& [line, cause] : cases) {
        loadScene(std::string("objects:\n") + line);
        // ElementsAre with one matcher also demands that a single fault gives a single message.
        EXPECT_THAT(takeErrors(), ElementsAre(AllOf(HasSubstr(".yaml:2: "), HasSubstr(cause)))) << line;
    }
}

TEST_F(SceneTest, AMapPaintsTilesPlacesObjectsAndStretchesAreas) {
    // The origin is the lower left corner of the map, so the bottom row lies at y = -1 and the top
    // one at y = 1. The margin repeats the edge tiles two cells outwards.
    loadScene(R"(
origin: [10, -1]
margin: 2
map: |
  .C~~.
  .#~~#
  #####
legend:
  '#': {tiles: ground}
  C: {place: cat}
  '~': {name: pool, span: area}
objects: [{name: ground, Tilemap: {}}, {name: cat, at: [0, 0.25, 3]}]
)");
    // C is in column 1 of the top row: the middle of that cell's lower edge is (11.5, 1), and the
    // cat's own place is added as an offset.
    EXPECT_EQ(object("cat").position(), Vec3(11.5, 1.25, 3));
    // The area covers x from 12 to 14 and y from 0 to 2. It is placed by the middle of its lower
    // edge and scaled to its size in cells.
    EXPECT_EQ(object("pool").xy(), Vec2(13, 0));
    EXPECT_EQ(object("pool").local().scale, Vec2(2, 2));
    const Tilemap& ground = component<Tilemap>("ground");
    // A tile of the map itself, the far corner of the margin (10 - 2, -1 - 2), and the right edge
    // at x = 14 carried out by two.
    for (const Cell cell : {Cell(11, 0), Cell(8, -3), Cell(16, 0)}) EXPECT_TRUE(ground.has(cell));
    // An empty cell, a cell of the pool, one just outside the margin, and the empty end of the top
    // row.
    for (const Cell cell : {Cell(10, 0), Cell(12, 0), Cell(7, -1), Cell(14, 1)}) EXPECT_FALSE(ground.has(cell));
}

TEST_F(SceneTest, ChildrenFollowTheirParentAndKeepTheirPlaceWhenTheyLeave) {
    loadScene("objects: [{name: a, at: [1, 0], angle: 90, scale: 2}, {name: b, at: [1, 2]}]");
    object("b").setParent(&object("a"));
    // Joining keeps b where it is, at (0, 2) from a. The turn from 90 to 180 degrees swings that
    // to (-2, 0), which puts b at (-1, 0).
    object("a").setAngle(180);
    object("b").setParent(nullptr);
    // Moves a after b has left, so b must not follow.
    object("a").move({5, 5});
    EXPECT_NEAR(glm::distance(object("b").xy(), Vec2(-1, 0)), 0, 1e-5);
    EXPECT_EQ(object("b").local().scale, Vec2(1));
}

TEST_F(SceneTest, DestructionWaitsForTheFramesEndAndSparesWhatOutlivesItsParent) {
    loadScene("objects: [{name: a, children: [{name: b}, {name: c}]}]");
    // A Ref turns false once its object is gone, where a plain pointer would dangle.
    const Ref<Object> a = &object("a"), b = &object("b"), c = &object("c");
    c->outlivesParent = true;
    a->destroy();
    EXPECT_TRUE(a && b);
    step();
    EXPECT_FALSE(a || b);
    // Using an empty Ref throws instead of reaching into a destroyed object.
    EXPECT_THROW(b->destroy(), std::logic_error);
    EXPECT_TRUE(c->active());
}

TEST_F(SceneTest, FrameCallsReachThoseThatTakeThemInOrderFromTheNextCallAfterTheyAreMade) {
    loadScene("objects: [{name: w, Witness: {}}, {name: a, Ticker: {}}, {name: h, Heir: {}}, {name: v, Witness: {}}]");
    // Drops the awake and start notes of the two Witnesses, which take no frame calls.
    std::erase_if(diary, [](const std::string& entry) { return entry.starts_with("w ") || entry.starts_with("v "); });
    // b is made during the walk of the updates, so its first update waits for the next frame, but
    // the late calls of this frame already include it.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("a update", "h update", "a late", "h late", "b late"));
    step();
    EXPECT_THAT(std::exchange(diary, {}),
                ElementsAre("a update", "h update", "b update", "a late", "h late", "b late"));
    object("a").destroy();
    step();
    EXPECT_THAT(diary, ElementsAre("h update", "b update", "h late", "b late"));
}

TEST_F(SceneTest, RoutinesGoOnInTheOrderTheirComponentsWereMade) {
    loadScene("objects: [{name: a, Ticker: {}}, {name: b, Ticker: {}}, {name: c, Ticker: {}}]");
    Ticker &a = *object("a").get<Ticker>(), &b = *object("b").get<Ticker>(), &c = *object("c").get<Ticker>();
    // run() goes on at once to the first co_await, so the clearing below removes b's first tick.
    b.run(b.tick(&a));
    diary.clear();
    // In the first step b is in its second frame, ticks and starts a, which ticks at once. The
    // walk has already passed a's place, so a goes on only in the second step, and then before b.
    for (int frame = 0; frame < 2; ++frame) step();
    std::erase_if(diary, [](const std::string& entry) { return !entry.ends_with("tick"); });
    // Started during the walk, the routine of one made before goes on from the next frame, and of one made after at
    // once.
    EXPECT_THAT(std::exchange(diary, {}), ElementsAre("b tick", "a tick", "a tick", "b tick"));
    c.run(c.tick(nullptr));
    diary.clear();
    step();
    std::erase_if(diary, [](const std::string& entry) { return !entry.ends_with("tick"); });
    EXPECT_THAT(diary, ElementsAre("a tick", "b tick", "c tick"));
}

TEST_F(SceneTest, RoutinesWaitOnTheirOwnKindOfTimeAndEndWithTheirObject) {
    loadScene("objects: [{name: a, Witness: {}}, {name: b, Witness: {}}]");
    Witness &a = component<Witness>("a"), &b = component<Witness>("b");
    // Both counts are 1 from here on, before any step.
    a.run(a.countSlowly());
    b.run(b.countSlowly());
    // Hiding an object ends its routines, and showing it again doesn't bring them back, so b stays
    // at 1.
    object("b").setActive(false);
    object("b").setActive(true);
    // One step short of the second that the routine waits for. The 100 steps at time scale 0 add
    // nothing to it, and the single step after them completes it.
    step(59);
    // Qualified, because the C library has a clock() as well and the plain name could mean either.
    engine::clock().setTimeScale(0);
    step(100);
    EXPECT_EQ(a.count, 1);
    engine::clock().setTimeScale(1);
    step();
    EXPECT_EQ(a.count, 2);
    engine::clock().setTimeScale(0);
    // Half a second of real time, which passes although game time stands still.
    step(30);
    EXPECT_EQ(a.count, 3);
    EXPECT_EQ(b.count, 1);
}

TEST_F(SceneTest, ABackgroundLoadWaitsToBeAllowedAndKeptObjectsSurviveIt) {
    assets().provide("scenes/next.yaml", "objects: [{name: c}]");
    loadScene("objects: [{name: a}, {name: b}]");
    object("a").keepAcrossScenes();
    const Ref<SceneLoad> load = scenes().loadInBackground("next");
    // However many frames pass, the old scene stays until the change is allowed, and the change
    // itself happens in a step.
    step(5);
    EXPECT_TRUE(stage().find("b"));
    load->allowActivation();
    step();
    EXPECT_FALSE(load || stage().find("b"));
    EXPECT_TRUE(stage().find("a") && stage().find("c"));
}

TEST_F(SceneTest, ASceneThatCantBeReadIsLoggedAndThePresentOneStays) {
    const std::array<void (*)(), 2> asks{[] { scenes().load("nowhere"); },
                                         [] { scenes().loadInBackground("nowhere")->allowActivation(); }};
    for (const auto& ask : asks) {
        loadScene("objects: [{name: a}]");
        // The count of scenes entered must not move, and no change may stay pending that would be
        // tried again each frame.
        const int entered = scenes().entered();
        ask();
        step();
        EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("nowhere")));
        EXPECT_EQ(scenes().entered(), entered);
        EXPECT_FALSE(scenes().changeDue());
        EXPECT_TRUE(stage().find("a"));
    }
}

/// Scenes read from files of its own, which a test may change between visits.
class SceneFileTest : public EngineTest {
protected:
    // The folder is a member of this class and doesn't exist yet while the base is constructed, so
    // the engine is made here, with the folder as the first of its asset roots.
    SceneFileTest() : EngineTest(nullptr) {
        EngineOptions options = defaultOptions();
        options.assetRoots.insert(options.assetRoots.begin(), folder.path);
        running = std::make_shared<Engine>(options);
    }

    void write(const std::string& scene, const std::string& object) const {
        // Doubled braces come out as single ones: for "first" the file reads objects: [{name:
        // first}].
        replaceFile(folder.path / "scenes" / (scene + ".yaml"), fmt::format("objects: [{{name: {}}}]", object));
    }

    void enter(const std::string& scene) {
        // Only asks for the scene; the step makes the change.
        scenes().load(scene);
        step();
    }

    TemporaryFolder folder;
};

TEST_F(SceneFileTest, ASceneThatWasLeftIsReadAfreshWhileAReloadKeepsItsPlan) {
    write("one", "first");
    write("two", "second");
    enter("one");
    enter("two");
    write("one", "changed");
    write("two", "changed");
    // Entering the scene that is already present reuses its plan, so the changed file isn't seen.
    // Scene "one" was left in the meantime and is read again.
    enter("two");
    EXPECT_TRUE(stage().find("second"));
    enter("one");
    EXPECT_TRUE(stage().find("changed"));
}

TEST_F(SceneTest, EveryFrameNearTheDisplaysPeriodGetsExactlyOneStep) {
    const auto stepsIn = [](float seconds) {
        int steps = 0;
        // Counts how many steps the clock grants for a frame of that length.
        for (engine::clock().beginFrame(seconds); engine::clock().nextStep();) ++steps;
        return steps;
    };
    // The frames average 0.0165 s, a little less than a step of 1/60 s. Merely adding up the time
    // would give about 9900 steps in 10000 frames, so now and then a frame would have none.
    for (int frame = 0; frame < 10000; ++frame) ASSERT_EQ(stepsIn(frame % 3 ? 0.0158f : 0.0179f), 1);
    // With a step of no length the time would never be used up, so the number of steps in a frame
    // must have a limit.
    engine::clock().setStep(0);
    EXPECT_LE(stepsIn(5), 8);
}

TEST_F(SceneTest, ATapWithinOneFrameIsSeenToBeginAndThenToEnd) {
    send(PointerEvent{3, Phase::Began, {1, 1}});
    send(PointerEvent{3, Phase::Ended, {1, 1}});
    send(ButtonEvent{Button::Jump, true});
    send(ButtonEvent{Button::Jump, false});
    // Both ends of the tap are already waiting here. The first frame shows only the beginning, the
    // second the end, and the third nothing.
    step();
    EXPECT_TRUE(input().pressed(Button::Jump));
    EXPECT_EQ(input().firstTouch()->phase, Phase::Began);
    step();
    EXPECT_EQ(input().firstTouch()->phase, Phase::Ended);
    step();
    EXPECT_FALSE(input().firstTouch());
}

/// Made from a file that is hidden while it is being made, as a test's file may be while the title is read.
struct Overtaken {
    static Overtaken load(const std::string& name) {
        const std::string file = "data/" + name + ".txt";
        Overtaken made{assets().text(file)};
        // Comes after the text was read and before the asset is returned, so the object made holds
        // the old text while the file has the new.
        assets().provide(file, "new");
        return made;
    }

    std::string text;
};

struct Anywhere {};
// Noted inherits the flag, which keeps its assets from being made by a background reader.
struct OnlyOnMainThread {
    static constexpr bool kMadeOnMainThread = true;
};

/// Notes the thread that made each, and fails on a name that starts with "no".
template <class Kind>
struct Noted : Kind {
    // Each Kind has a list of its own, which lasts beyond a test and so is cleared before use.
    static inline std::vector<std::pair<std::string, std::thread::id>> made;

    static Noted load(const std::string& name) {
        // Thrown before the note is made, so a failed name never appears in the list.
        if (name.starts_with("no")) throw MissingAsset("there is no " + name);
        made.emplace_back(name, std::this_thread::get_id());
        return {};
    }
};
using Background = Noted<Anywhere>;
using Foreground = Noted<OnlyOnMainThread>;

struct Record {
    // Where data gives a single value instead of a map, as "pair: d" does, it goes to the first
    // field described here.
    static void describe(Type<Record>& type) { type.field("first", &Record::first).field("count", &Record::count); }

    const Background* first = nullptr;
    int count = 0;
};

class Holder : public Component {
public:
    static void describe(Type<Holder>& type) {
        // Names assets in three ways: directly, in a list and inside a record. The reader has to
        // find them in each.
        type.field("one", &Holder::one).field("many", &Holder::many).field("pair", &Holder::pair);
        type.field("local", &Holder::local);
    }

    const Background* one = nullptr;
    std::vector<const Background*> many;
    Record pair;
    const Foreground* local = nullptr;
};

TEST_F(SceneTest, APlanReadInTheBackgroundMakesWhatItNamesThereAndLeavesFaultsToTheBuilding) {
    registry().add<Holder>("Holder");
    Background::made.clear();
    Foreground::made.clear();
    assets().provide("templates/holder.yaml", "Holder: {one: a, many: [b, c], pair: d}");
    assets().provide("scenes/next.yaml", "objects: [{template: holder}, {Holder: {one: nothing, local: e}}]");

    // Waiting for the future also makes the notes of the other thread visible to this one before
    // they are checked.
    const std::thread::id reader = std::async(std::launch::async, [] {
                                       assets().get<ScenePlan>("next");
                                       return std::this_thread::get_id();
                                   }).get();
    const auto madeBy = [](std::thread::id thread, auto... names) {
        // Expands to one pair of name and thread for each name, in whatever order they were made.
        return UnorderedElementsAre(Pair(names, thread)...);
    };
    EXPECT_THAT(Background::made, madeBy(reader, "a", "b", "c", "d"));
    EXPECT_THAT(Foreground::made, IsEmpty());

    scenes().load("next");
    step();
    // Still four: building the scene uses what the reader made and makes none of it again.
    EXPECT_EQ(Background::made.size(), 4);
    EXPECT_THAT(Foreground::made, madeBy(std::this_thread::get_id(), "e"));
    EXPECT_THAT(takeErrors(), ElementsAre(HasSubstr("there is no nothing")));
    // An object without a name of its own is called after its template.
    EXPECT_EQ(component<Holder>("holder").many.size(), 2);
}

TEST_F(SceneTest, WhatAFileWasHiddenFromWhileItWasMadeIsMadeAnew) {
    assets().provide("data/note.txt", "old");
    const Overtaken& first = assets().get<Overtaken>("note");
    EXPECT_EQ(first.text, "old");
    // The first result was out of date before it was finished, so it isn't handed out again. The
    // reference to it stays valid and unchanged.
    EXPECT_EQ(assets().get<Overtaken>("note").text, "new");
    EXPECT_EQ(first.text, "old");
}

} // namespace
