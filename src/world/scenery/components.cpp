/*
 * Registers the scenery components under the names by which the registry knows them. Each name
 * repeats its class name, including odd spellings.
 */
#include "world/scenery/components.h"

#include "world/scenery/background_switcher.h"
#include "world/scenery/bg_looper.h"
#include "world/scenery/cloud_maker.h"
#include "world/scenery/move_by_player.h"

void listSceneryComponents(engine::Registry& registry) {
    registry.add<BackgroundSwitcher>("BackgroundSwitcher");
    registry.add<bgLooper>("bgLooper");
    registry.add<CloudMaker>("CloudMaker");
    registry.add<MoveByPlayer>("MoveByPlayer");
    registry.add<ScreenRenderTexture>("ScreenRenderTexture");
}
