#include "app/game.h"

#include "ads/ad_manager.h"
#include "ads/components.h"
#include "ads/device_country_detector.h"
#include "challenge/components.h"
#include "core/components.h"
#include "core/game_data.h"
#include "core/level_manager.h"
#include "engine/base/main_queue.h"
#include "engine/scene/scenes.h"
#include "sdk/local/local_services.h"
#include "services/achievements/achievement_manager.h"
#include "services/firebase_manager.h"
#include "story/components.h"
#include "ui/components.h"
#include "world/components.h"

namespace {

std::vector<sdk::local::AchievementListing> listAchievements() {
    std::vector<sdk::local::AchievementListing> listings;
    for (AchievementData& achievement : AchievementManager::AchievementDataDictionary())
        for (const AchievementProgress& tier : achievement.Progresses())
            listings.push_back(
                {tier.serviceId(), tier.Title(), tier.Description(), tier.Icon(), tier.HideUntilAchieve()});
    return listings;
}

/// What the root of every scene reads first; most of the title's making is in it.
constexpr const char* kGameData = "game";

/// What it throws stays in its future, unseen: nothing is kept of what failed, so the first frame reads it again and
/// reports it.
void readTitle() {
    engine::assets().get<engine::ScenePlan>(LevelManager::kTitleScene);
    engine::assets().get<GameData>(kGameData);
}

void runLoadHooks() {
    FirebaseManager::AutoInitialize();
    DeviceCountryDetector::StartBackgroundIpDetection();
    AdManager::loadSkipAds();
}

} // namespace

Game::Game(engine::EngineOptions options, const ServiceOptions& serviceOptions) : running(std::move(options)) {
    listChallengeComponents(engine::registry());
    listCoreComponents(engine::registry());
    listUiComponents(engine::registry());
    listWorldComponents(engine::registry());
    listStoryComponents(engine::registry());
    listAdComponents(engine::registry());
    sdk::local::listComponents(engine::registry());

    local = std::make_unique<sdk::local::LocalServices>(serviceOptions.delayFrames, listAchievements);
    if (serviceOptions.replace) serviceOptions.replace(sdk::services());
    runLoadHooks();
    titleRead = std::async(std::launch::async, readTitle).share();
    // The first frame enters the title, and uses what was read for it rather than reading it again.
    engine::mainQueue().post([read = titleRead] { read.wait(); });
    engine::scenes().load(LevelManager::kTitleScene);
}

Game::~Game() {
    titleRead.wait();
    running.quit();
}
