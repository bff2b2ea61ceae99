#pragma once

#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "engine/scene/component.h"

/// The title screen. For now it goes straight on to the first level.
class mainMeun : public engine::Component {
public:
    void start() override {
        DataManager::gameStarted = true;
        LevelManager::ChangeScene(LevelManager::getLevelName(1, 1));
    }
};
