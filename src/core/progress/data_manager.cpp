/*
 * Holds amounts gathered since the last flush, not totals, in one map for whole numbers and one
 * for fractions. A flush adds them to the stored totals and empties the maps, so nothing is
 * counted twice. `saveAll` only raises a flag, which `Update` acts on; deaths skip the maps
 * altogether.
 */
#include "core/progress/data_manager.h"

#include "core/progress/counting.h"
#include "engine/base/clock.h"
#include "engine/base/run_state.h"
#include "engine/storage/preferences.h"
#include "services/player_saver.h"

#include <utility>

using engine::prefs;

namespace {

std::map<std::string, int> intData;
std::map<std::string, float> floatData;
bool pendingToSave = false;

const engine::RunState kRunState{intData, floatData, pendingToSave, DataManager::gameStarted};

void addToStore(const std::string& key, int amount) {
    prefs().setInt(key, countOn(prefs().getInt(key), amount));
}

void addToStore(const std::string& key, float amount) {
    prefs().setFloat(key, prefs().getFloat(key) + amount);
}

} // namespace

void DataManager::Init() {
    floatData[kPlayTime] = 0;
}

void DataManager::Update() {
    addData(kPlayTime, engine::clock().wallDelta());
    if (pendingToSave) InstantSaveAll();
}

void DataManager::OnApplicationQuit() {
    // The flush must come first, so that the preferences are saved with the last amounts in them.
    InstantSaveAll();
    prefs().save();
}

void DataManager::addData(const std::string& key, int amount, bool save) {
    intData[key] += amount;
    if (save) saveField(key);
}

void DataManager::addData(const std::string& key, float amount, bool save) {
    floatData[key] += amount;
    if (save) saveField(key);
}

void DataManager::saveField(const std::string& key) {
    // With 40 stored and 3 pending, the store gets 43 and the pending amount returns to 0. A key
    // found in neither map is ignored.
    if (const auto found = intData.find(key); found != intData.end()) addToStore(key, std::exchange(found->second, 0));
    if (const auto found = floatData.find(key); found != floatData.end())
        addToStore(key, std::exchange(found->second, 0));
}

void DataManager::saveAll() {
    pendingToSave = true;
}

void DataManager::InstantSaveAll() {
    // Leaving before the flag is cleared keeps the request alive until the game has started.
    if (!gameStarted) return;
    pendingToSave = false;
    for (const auto& [key, amount] : std::exchange(intData, {})) addToStore(key, amount);
    for (const auto& [key, amount] : std::exchange(floatData, {})) addToStore(key, amount);
    PlayerSaver::SaveGame();
}

void DataManager::clearAll() {
    intData.clear();
    floatData.clear();
}

// A death in "level1-3" adds 1 to the overall count, to "deadCount_level_level1-3" and to the
// killer's own count.
void DataManager::deadCount(const std::string& sceneName, const std::string& killer) {
    for (const std::string& key : {std::string(kDeaths), levelDeathsKey(sceneName), "deadCount_kill_" + killer})
        addToStore(key, 1);
}
