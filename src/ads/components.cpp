/*
 * Registers the checkpoint panel with the engine's component registry under its class name.
 */
#include "ads/components.h"

#include "ads/check_ad_panel.h"
#include "engine/scene/registry.h"

void listAdComponents(engine::Registry& registry) {
    registry.add<CheckAdPanel>("CheckAdPanel");
}
