#include "challenge/challenge_watchers.h"

#include "challenge/challenge_manager.h"
#include "core/game_manager.h"
#include "engine/scene/scenes.h"
#include "world/cat/player_platformer_controller.h"

void ChallengeDeathWatcher::update() {
    const auto& cat = PlayerPlatformerController::_instance;
    if (!ChallengeManager::IsActive || !cat) return;
    if (std::exchange(_watchingForDeath, !cat->isDead) && cat->isDead) ChallengeManager::PendingDeathPenalty = true;
}

void ChallengeLeaveWatcher::onDestroy() {
    // The scene that comes next is named already, and nothing of it has woken yet.
    if (engine::scenes().activeName() == ChallengeManager::kScene) return;
    if (ChallengeManager::_instance) ChallengeManager::_instance->abandonRun();
    if (GameManager::_instance) GameManager::_instance->fullClean();
}
