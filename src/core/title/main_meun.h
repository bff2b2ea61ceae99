#pragma once

#include "core/game_data.h"
#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "core/root_game_manager.h"
#include "core/text/text_loader.h"
#include "core/title/data_loader.h"
#include "engine/scene/component.h"
#include "services/achievements/achievement_manager.h"
#include "services/social_manager.h"

/// The title screen. For now it goes straight on to the first level.
class mainMeun : public engine::Component {
public:
    void start() override {
        DataLoader::offerLanguages(RootGameManager::GameData()->textBoxObjSettings);
        TextLoader::LoadText(false);
        AchievementManager::achievementDataSetup(RootGameManager::GameData()->achievementDatas);
        SocialManager::Init();
        DataManager::gameStarted = true;
        LevelManager::ChangeScene(LevelManager::getLevelName(1, 1));
    }
};
