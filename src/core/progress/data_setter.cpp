#include "core/progress/data_setter.h"

#include "ads/ump_manager.h"
#include "core/progress/data_manager.h"
#include "core/root_game_manager.h"
#include "engine/storage/preferences.h"

void DataSetter::clearData() {
    const std::string language = engine::prefs().getString("language", "en");
    engine::prefs().clear();
    engine::prefs().setString("language", language);
    DataManager::clearAll();
    const auto& root = RootGameManager::_instance;
    if (root && root->UmpManager()) root->UmpManager()->Reset();
}
