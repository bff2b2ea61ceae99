#include "ui/components.h"

#include "engine/scene/registry.h"
#include "ui/hud/button_adjust.h"
#include "ui/hud/ui_manager.h"
#include "ui/menu/input_manager.h"
#include "ui/popup_message.h"

void listUiComponents(engine::Registry& registry) {
    registry.add<AdjustDrapper>("AdjustDrapper");
    registry.add<ButtonAdjustController>("ButtonAdjustController");
    registry.add<InputManager>("InputManager");
    registry.add<PopupMessage>("PopupMessage");
    registry.add<UIManager>("UIManager");
}
