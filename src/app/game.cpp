#include "app/game.h"

#include "core/components.h"
#include "core/level_manager.h"
#include "engine/scene/scenes.h"
#include "ui/components.h"
#include "world/components.h"

Game::Game(engine::EngineOptions options) : running(std::move(options)) {
    listCoreComponents(engine::registry());
    listUiComponents(engine::registry());
    listWorldComponents(engine::registry());
    engine::scenes().load(LevelManager::kTitleScene);
}
