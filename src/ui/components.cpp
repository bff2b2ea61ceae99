#include "ui/components.h"

#include "engine/scene/registry.h"
#include "ui/hud/button_adjust.h"
#include "ui/hud/ui_manager.h"
#include "ui/menu/chapter_select.h"
#include "ui/menu/input_manager.h"
#include "ui/menu/meun_manager.h"
#include "ui/menu/setting_panel.h"
#include "ui/popup_message.h"

void listUiComponents(engine::Registry& registry) {
    registry.add<AdjustDrapper>("AdjustDrapper");
    registry.add<ButtonAdjustController>("ButtonAdjustController");
    registry.add<ChapterSelect>("ChapterSelect");
    registry.add<InputManager>("InputManager");
    registry.add<MeunManager>("MeunManager");
    registry.add<PopupMessage>("PopupMessage");
    registry.add<SettingPanel>("SettingPanel");
    registry.add<UIManager>("UIManager");
}
