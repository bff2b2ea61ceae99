/*
 * Gathers the figures of the finished level from static state and passes them on in a single call.
 */
#include "world/goals/level_report.h"

#include "core/game_manager.h"
#include "core/level_manager.h"
#include "services/firebase_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/check_point.h"
#include "world/goals/item.h"

void reportLevelComplete() {
    // Both enums are sent as names, so renaming an entry changes what is reported.
    FirebaseManager::CompleteLevel(LevelManager::currentLevelName(), PlayerPlatformerController::totalDead,
                                   engine::nameOf(Item::GetFishState()), GameManager::playTime, GameManager::adWatched,
                                   engine::nameOf(CheckPoint::state));
}
