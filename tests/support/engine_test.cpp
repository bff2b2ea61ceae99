/*
 * Runs an engine by hand for tests: step() is what advances time, and each frame lasts one default
 * clock step. Input sent in between waits in a queue for the next frame, and logged errors gather
 * until a test takes them or the destructor fails on them.
 */
#include "support/engine_test.h"

#include "engine/ui/rect_transform.h"
#include "host/fonts/typeface.h"

namespace fs = std::filesystem;

fs::path buildFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

TemporaryFolder::TemporaryFolder() {
    // mkdtemp() writes the final name over the X's in place, so it needs a buffer that it may
    // change.
    std::string pattern = fs::temp_directory_path() / "lanternpaw-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder could be made");
    path = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

// The listener is set up first, so that errors from the engine's start count too.
EngineTest::EngineTest() : EngineTest(nullptr) {
    running = std::make_shared<engine::Engine>(defaultOptions());
}

EngineTest::EngineTest(std::nullptr_t)
    : listener([this](engine::log::Level level, const std::string& message) {
          if (level == engine::log::Level::Error) errors.push_back(message);
      }) {}

engine::EngineOptions EngineTest::defaultOptions(const std::filesystem::path& dataFolder) {
    engine::EngineOptions options{.assetRoots = {buildFolder() / "assets", buildFolder() / "baked"},
                                  .openTypeface = host::openTypeface};
    options.device.dataFolder = dataFolder;
    return options;
}

EngineTest::~EngineTest() {
    // The engine goes first, so that errors from its shutdown are still heard.
    running.reset();
    EXPECT_THAT(errors, testing::IsEmpty());
}

void EngineTest::loadScene(const std::string& yaml) {
    const std::string name = fmt::format("test{}", engine::clock().frame());
    engine::assets().provide("scenes/" + name + ".yaml", yaml);
    engine::scenes().load(name);
    step();
}

void EngineTest::step(int frames) {
    // The first frame takes all the queued events; the others get none.
    for (int i = 0; i < frames; ++i) running->frame(engine::Clock::kDefaultStep, std::exchange(events, {}));
}

void EngineTest::touch(int finger, engine::Phase phase, engine::Vec2 pixel) {
    send(engine::PointerEvent{finger, phase, pixel});
    step();
}

void EngineTest::clickAt(engine::Vec2 pixel) {
    touch(engine::Pointer::kMouse, engine::Phase::Began, pixel);
    touch(engine::Pointer::kMouse, engine::Phase::Ended, pixel);
}

void EngineTest::click(std::string_view name) {
    clickAt(engine::ui::screenRectOf(object(name)).centre());
}

void EngineTest::stepSeconds(float seconds) {
    step(static_cast<int>(std::lround(seconds / engine::Clock::kDefaultStep)));
}
