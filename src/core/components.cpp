/*
 * Registers the core components with the engine, each under a string equal to its class name. The
 * includes above the function supply the class that each `add` is instantiated with.
 */
#include "core/components.h"

#include "core/audio/gapless_looper.h"
#include "core/audio/music_initial.h"
#include "core/game_manager.h"
#include "core/root_game_manager.h"
#include "core/scene_utilities.h"
#include "core/text/localization_text.h"
#include "core/title/data_loader.h"
#include "core/title/language_panel.h"
#include "core/title/main_meun.h"
#include "engine/scene/registry.h"

void listCoreComponents(engine::Registry& registry) {
    // The string is a key separate from the class: renaming the class alone leaves it as it was,
    // and whatever looks the component up depends on it.
    registry.add<DataLoader>("DataLoader");
    registry.add<ForceUpdateCanvas>("ForceUpdateCanvas");
    registry.add<GameManager>("GameManager");
    registry.add<GaplessLooper>("GaplessLooper");
    registry.add<LanguageButtonController>("LanguageButtonController");
    registry.add<LanguagePanelController>("LanguagePanelController");
    registry.add<LocalizationText>("LocalizationText");
    // Lookups must use this spelling as it stands.
    registry.add<mainMeun>("mainMeun");
    registry.add<MusicInitial>("MusicInitial");
    registry.add<PlatformManager>("PlatformManager");
    registry.add<PreLoad>("PreLoad");
    registry.add<RootGameManager>("RootGameManager");
    registry.add<SteamManager>("SteamManager");
}
