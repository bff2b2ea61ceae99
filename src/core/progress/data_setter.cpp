/*
 * Empties the preferences but writes the language back, and drops pending statistics too, or the
 * next flush would add them to the emptied store.
 */
#include "core/progress/data_setter.h"

#include "ads/ump_manager.h"
#include "core/progress/data_manager.h"
#include "core/root_game_manager.h"
#include "core/title/data_loader.h"
#include "engine/storage/preferences.h"

void DataSetter::clearData() {
    engine::prefs().clear();
    engine::prefs().setString(DataLoader::kLanguagePref, DataLoader::usingFileLan);
    DataManager::clearAll();
    const auto& root = RootGameManager::_instance;
    if (root && root->UmpManager()) root->UmpManager()->Reset();
}
