#include "app/game.h"

#include "core/components.h"
#include "core/level_manager.h"
#include "engine/scene/scenes.h"
#include "story/components.h"
#include "ui/components.h"
#include "world/components.h"

Game::Game(engine::EngineOptions options) : running(std::move(options)) {
    listCoreComponents(engine::registry());
    listUiComponents(engine::registry());
    listWorldComponents(engine::registry());
    listStoryComponents(engine::registry());
    engine::scenes().load(LevelManager::kTitleScene);
}
