/*
 * Drives the whole game for tests by button presses and frames. The constructor launches it and
 * passes the title, after which loadLevel() can put levels made from text in place of real ones.
 * The waiting helpers run frames until something holds or the time is up.
 */
#include "support/game_test.h"

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "core/text/text_files.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"
#include "sdk/services.h"

using engine::Button;

namespace {

constexpr int kSettlingFrames = 5;
constexpr int kLongestTitle = 900; // frames

/// Keeps a real level's story out of the test level that takes its name.
void hideStory(const std::string& id) {
    const std::string file = kStories.pathFor(DataLoader::usingFileLan);
    std::string table = engine::assets().text(file);
    // The line break keeps 1-2 from matching inside 11-2; an entry at the very start of the table
    // is not found and stays.
    const std::size_t entry = table.find("\n" + id + ":");
    if (entry == std::string::npos) return;
    engine::assets().provide(file, table.insert(entry + 1, "hidden-"));
    TextLoader::LoadText(true);
}

} // namespace

GameTest::GameTest() : EngineTest(nullptr) {
    launch();
    passTitle();
}

ServiceOptions GameTest::withoutAds() {
    return {ServiceOptions::kRepeatableDelay, [](sdk::Services& services) {
                services.globalAds = nullptr;
                services.regionalAds = nullptr;
            }};
}

void GameTest::launch(engine::EngineOptions options, const ServiceOptions& services) {
    running.reset();
    const auto game = std::make_shared<Game>(std::move(options), services);
    // Points to the engine but owns the game, so that dropping it ends both.
    running = {game, &game->engine()};
    step();
}

void GameTest::passTitle() {
    for (int frame = 0; frame < kLongestTitle && !engine::scenes().changeDue(); ++frame) tap(Button::Jump);
    ASSERT_TRUE(engine::scenes().changeDue()) << "the title screen never let the game start";
    // Takes the place of the scene that was due, so that one is not entered.
    loadScene("objects: []");
    LevelManager::Reset();
}

void GameTest::provideLevel(const std::string& yaml, const std::string& name) {
    engine::assets().provide("scenes/" + name + ".yaml", "base: level\n" + yaml);
    hideStory(LevelManager::shortName(name));
}

void GameTest::loadLevel(const std::string& yaml, const std::string& name) {
    provideLevel(yaml, name);
    if (GameManager::_instance) GameManager::_instance->fullClean();
    LevelManager::ChangeScene(name);
    step(kSettlingFrames);
}

bool GameTest::stepUntil(const std::function<bool()>& condition, float seconds) {
    for (float time = 0; time < seconds && !condition(); time += engine::Clock::kDefaultStep) step();
    return condition();
}

std::string GameTest::nextScene(float seconds) {
    // Counts entries, as a restarted level has the same name as before.
    const int before = engine::scenes().entered();
    return stepUntil([&] { return engine::scenes().entered() > before; }, seconds) ? engine::scenes().activeName() : "";
}

void GameTest::hold(Button button, int frames) {
    press(button);
    step(frames);
    // Only queued: the button comes up with the next frame that runs.
    release(button);
}

void GameTest::runTo(float x) {
    // The sign lets one test serve both ways: running left to 3, x 4 gives -1 and goes on, x 2.9
    // gives 0.1 and stops.
    const float side = x > cat().position().x ? 1 : -1;
    const Button button = side > 0 ? Button::Right : Button::Left;
    press(button);
    EXPECT_TRUE(
        stepUntil([&] { return (cat().position().x - x) * side >= 0 || cat().isDead || GameManager::levelWon(); }, 30))
        << "the cat is stuck at x " << cat().position().x;
    release(button);
}
