/*
 * Converts the player's progress between the preferences, a PlayerSaveData document and JSON text.
 * LoadFromLocal and then ToJson lead out; FromJson and then SaveToLocal lead back. eachField names
 * the JSON fields once for both encode and decode, and the StoredField tables do the same for
 * values that have one preference each. Levels, skins and the ad setting don't fit those tables
 * and are handled by code of their own.
 */
#include "ads/ad_manager.h"
#include "core/level_manager.h"
#include "core/progress/data_manager.h"
#include "core/progress/item_manager.h"
#include "engine/storage/preferences.h"
#include "services/player_saver.h"

#include <nlohmann/json.hpp>

#include <limits>

using engine::prefs;
using LevelDataArray = PlayerSaver::LevelDataArray;
using PlayerSaveData = PlayerSaver::PlayerSaveData;

namespace {

using OrderedJson = nlohmann::ordered_json;
/// For reading. The ordered kind copies its values as an object grows, so a deeply nested one would overrun the stack.
using Json = nlohmann::json;

/// The JSON format: calls `visit` with the name and the value of each field, in order.
template <class Record, class Visit>
void eachField(Record& record, Visit visit) {
    // Adding const to both sides lets this branch match the const record that encode passes as
    // well as the mutable one from decode. Any other record is taken for a PlayerSaveData.
    if constexpr (std::same_as<const Record, const LevelDataArray>) {
        visit("levelBitMapArray", record.levelBitMapArray);
        visit("levelDeadCount", record.levelDeadCount);
    } else {
        visit("firstOpen", record.firstOpen);
        visit("completedGame", record.completedGame);
        visit("levelDatas", record.levelDatas);
        visit("currentFish", record.currentFish);
        visit("totalFish", record.totalFish);
        visit("skipAd", record.skipAd);
        visit("ownedSkins", record.ownedSkins);
        visit("deadCount", record.deadCount);
        visit("playTime", record.playTime);
        visit("moveDistance", record.moveDistance);
        visit("jumpCount", record.jumpCount);
        visit("attachCount", record.attachCount);
        visit("tradeCount", record.tradeCount);
    }
}

// Recurses by type: a number is clamped, a range becomes an array and a record becomes an object,
// with its keys in the order of eachField.
template <class T>
OrderedJson encode(const T& value) {
    OrderedJson json;
    if constexpr (std::is_arithmetic_v<T>) {
        // JSON has no infinity, and the null that would stand for it makes the whole document unsound.
        json = std::clamp(value, std::numeric_limits<T>::lowest(), std::numeric_limits<T>::max());
    } else if constexpr (std::ranges::range<T>) {
        // Set before the loop, so that an empty list is written as [] and not as null, which
        // decode would refuse.
        json = OrderedJson::array();
        for (const auto& item : value) json.push_back(encode(item));
    } else {
        eachField(value, [&](const char* name, const auto& field) { json[name] = encode(field); });
    }
    return json;
}

/// Gives whether the JSON had the value's type throughout. A field that is missing keeps its default.
template <class T>
bool decode(const Json& json, T& value) {
    bool sound = true;
    if constexpr (std::is_arithmetic_v<T>) {
        // An integer field refuses 3.0, while a float field also takes 3. The size is compared as
        // a double before the conversion, so 2147483648 is refused for an int instead of
        // overflowing it. A refused value leaves the field as it was.
        sound = (std::is_integral_v<T> ? json.is_number_integer() : json.is_number()) &&
                std::abs(json.get<double>()) <= std::numeric_limits<T>::max();
        if (sound) value = json.get<T>();
    } else if constexpr (std::ranges::range<T>) {
        if (!json.is_array()) return false;
        // Items are appended, so the list must start empty. A new LevelDataArray has no levels,
        // and so ends up with just those of the document.
        for (const Json& item : json) sound &= decode(item, value.emplace_back());
    } else {
        if (!json.is_object()) return false;
        // A missing name is sound, but a name with null is a wrong type. The contains test must
        // come first, because json is const and its [] may not be given a missing key.
        eachField(value,
                  [&](const char* name, auto& field) { sound &= !json.contains(name) || decode(json[name], field); });
    }
    return sound;
}

// Ties a preference to its field, so that loading and saving walk one table and can't differ in a
// key. A field added to a table also needs its visit in eachField, or it never reaches the JSON.
template <class T>
struct StoredField {
    const char* key;
    T PlayerSaveData::*field;
};

constexpr StoredField<int> kStoredInts[] = {
    {LevelManager::kFirstOpen, &PlayerSaveData::firstOpen},
    {DataManager::kCompletedGame, &PlayerSaveData::completedGame},
    {ItemManager::kFishInHand, &PlayerSaveData::currentFish},
    {ItemManager::kFishCollected, &PlayerSaveData::totalFish},
    {DataManager::kDeaths, &PlayerSaveData::deadCount},
    {DataManager::kJumps, &PlayerSaveData::jumpCount},
    {DataManager::kAttaches, &PlayerSaveData::attachCount},
    {DataManager::kTrades, &PlayerSaveData::tradeCount},
};

constexpr StoredField<float> kStoredFloats[] = {
    {DataManager::kPlayTime, &PlayerSaveData::playTime},
    {DataManager::kMoveDistance, &PlayerSaveData::moveDistance},
};

int levelsIn(int chapter) {
    // Chapters count from 1 and the array from 0. Levels count from 1 too, so the number of the
    // last one is also how many there are.
    return LevelManager::chapterLastLevel[chapter - 1];
}

LevelDataArray loadChapter(int chapter) {
    // Sized in advance, as FormBitMapData fills existing entries and at() throws beyond them.
    LevelDataArray data(levelsIn(chapter));
    for (int i = 0; i < levelsIn(chapter); ++i) {
        const std::string level = LevelManager::getLevelName(chapter, i + 1);
        data.FormBitMapData(i, prefs().getInt(level), prefs().getInt(ItemManager::fishKey(level)));
        data.levelDeadCount[i] = prefs().getInt(DataManager::levelDeathsKey(level));
    }
    return data;
}

void restoreChapter(int chapter, const LevelDataArray& data) {
    // Runs over the game's levels, so surplus entries in the document are ignored. The two lists
    // are tested apart, because JSON can give them different lengths; a level beyond a list keeps
    // its stored value.
    for (int i = 0; i < levelsIn(chapter); ++i) {
        const std::string level = LevelManager::getLevelName(chapter, i + 1);
        if (i < std::ssize(data.levelBitMapArray)) {
            const auto [completed, fish] = data.GetBitMapData(i);
            prefs().setInt(level, completed);
            prefs().setInt(ItemManager::fishKey(level), fish);
        }
        if (i < std::ssize(data.levelDeadCount))
            prefs().setInt(DataManager::levelDeathsKey(level), data.levelDeadCount[i]);
    }

    // The document doesn't say which chapters are unlocked, but the levels won do.
    const bool finished = LevelManager::completed(LevelManager::getLevelName(chapter, levelsIn(chapter)));
    // Finishing chapter 2 unlocks 3, and finishing the last chapter stays at kChapters.
    const int unlocked = std::min(chapter + 1, LevelManager::kChapters);
    if (finished && unlocked > LevelManager::LastChapter()) prefs().setInt(LevelManager::kLastChapter, unlocked);
}

} // namespace

void LevelDataArray::FormBitMapData(std::size_t index, int completed, int fish) {
    // Bit 0 is the win and bit 1 the fish: 1 is won, 2 is fish only, 3 is both. Any nonzero
    // completed counts, but fish must be exactly 1, so a completed of 1 with a fish of 2 gives 1.
    levelBitMapArray.at(index) = (completed != 0) + 2 * (fish == 1);
}

std::pair<int, int> LevelDataArray::GetBitMapData(std::size_t index) const {
    const int entry = levelBitMapArray.at(index);
    // Higher bits are dropped, so both results are 0 or 1 whatever the document held: 3 gives 1
    // and 1, and 6 gives 0 and 1.
    return {entry & 1, (entry >> 1) & 1};
}

std::optional<PlayerSaveData> PlayerSaveData::FromJson(const std::string& text) {
    PlayerSaveData document;
    // With exceptions off, broken text parses to a discarded value, which isn't an object and so
    // fails in decode. A half-filled document never leaves this method.
    if (!decode(Json::parse(text, nullptr, false), document)) return std::nullopt;
    return document;
}

std::string PlayerSaveData::ToJson() const {
    return encode(*this).dump();
}

// Starts from an empty document, because the levels and skins are appended and a second call would
// otherwise double them.
void PlayerSaveData::LoadFromLocal() {
    *this = {};
    for (const auto& [key, field] : kStoredInts) this->*field = prefs().getInt(key);
    for (const auto& [key, field] : kStoredFloats) this->*field = prefs().getFloat(key);
    for (int chapter = 1; chapter <= LevelManager::kChapters; ++chapter) levelDatas.push_back(loadChapter(chapter));
    skipAd = AdManager::IsSkipAds() ? 1 : 0;
    // The skins can't be listed without the item manager, so ownedSkins stays empty; the rest is
    // loaded by now.
    if (!ItemManager::_instance) return;
    for (const Skin* skin : ItemManager::_instance->skins)
        if (prefs().getInt(skin->key()) == 1) ownedSkins.push_back(skin->id);
}

void PlayerSaveData::SaveToLocal() const {
    // These are overwritten outright, so a field that was missing from the JSON is stored as its
    // default of 0.
    for (const auto& [key, field] : kStoredInts) prefs().setInt(key, this->*field);
    for (const auto& [key, field] : kStoredFloats) prefs().setFloat(key, this->*field);
    for (int chapter = 1; chapter <= LevelManager::kChapters && chapter <= std::ssize(levelDatas); ++chapter)
        restoreChapter(chapter, levelDatas[chapter - 1]);
    AdManager::setIsSkipAdsInt(skipAd);
    // A temporary Skin with just its id supplies the key, so this works without an item manager.
    for (const int id : ownedSkins) prefs().setInt(Skin{.id = id}.key(), 1);
}
