/*
 * Registers the UI's component classes with the engine, each under its class name as a string, in
 * one alphabetical list. The includes supply the types for add(), and some headers bring two of
 * them, such as achievement_rows.h and statics_controller.h.
 */
#include "ui/components.h"

#include "engine/scene/registry.h"
#include "ui/book/achievement_controller.h"
#include "ui/book/achievement_rows.h"
#include "ui/book/collection_menu.h"
#include "ui/book/postcard_slot.h"
#include "ui/book/statics_controller.h"
#include "ui/game_end_controller.h"
#include "ui/house/cat_house_cat.h"
#include "ui/house/cat_house_controller.h"
#include "ui/house/music_player_controller.h"
#include "ui/house/silent_paws.h"
#include "ui/house/standable_mini.h"
#include "ui/hud/button_adjust.h"
#include "ui/hud/ui_manager.h"
#include "ui/menu/chapter_select.h"
#include "ui/menu/input_manager.h"
#include "ui/menu/meun_manager.h"
#include "ui/menu/setting_panel.h"
#include "ui/popup_message.h"
#include "ui/skins/skin_menu.h"

// A new component needs its header above and a line here. The compiler checks the type but not the
// string, so a name that differs from its class would still build. Odd spellings, such as
// AchievementHiddenContoller and MeunManager, match the classes, so a rename has to change both
// type and string.
void listUiComponents(engine::Registry& registry) {
    registry.add<AchievementController>("AchievementController");
    registry.add<AchievementHiddenContoller>("AchievementHiddenContoller");
    registry.add<AchievementItemController>("AchievementItemController");
    registry.add<AdjustDrapper>("AdjustDrapper");
    registry.add<ButtonAdjustController>("ButtonAdjustController");
    registry.add<CatHouseCat>("CatHouseCat");
    registry.add<CatHouseController>("CatHouseController");
    registry.add<ChapterSelect>("ChapterSelect");
    registry.add<CollectionMenu>("CollectionMenu");
    // Declared in game_end_controller.h, not in a header of its own.
    registry.add<FlashingText>("FlashingText");
    registry.add<GameEndController>("GameEndController");
    registry.add<InputManager>("InputManager");
    registry.add<MeunManager>("MeunManager");
    registry.add<MusicNode>("MusicNode");
    registry.add<MusicPlayerController>("MusicPlayerController");
    registry.add<PopupMessage>("PopupMessage");
    registry.add<PostcardSlot>("PostcardSlot");
    registry.add<SettingPanel>("SettingPanel");
    registry.add<SilentPaws>("SilentPaws");
    registry.add<SkinBlock>("SkinBlock");
    registry.add<SkinMenu>("SkinMenu");
    registry.add<StandableMini>("StandableMini");
    registry.add<StaticsController>("StaticsController");
    registry.add<StaticsItemController>("StaticsItemController");
    registry.add<UIManager>("UIManager");
}
