/*
 * Works out a tier's progress from state that other parts of the game store: levels won, a named
 * counter, or skins. Each reader computes its figure afresh on every call and changes nothing. The
 * reader for `OuterReference` at the end picks which of them an achievement uses, from the form of
 * its data.
 */
#include "services/achievements/achievement_progress_reference.h"

#include "core/level_manager.h"
#include "core/progress/item_manager.h"
#include "core/text/text_files.h"
#include "engine/storage/preferences.h"

using engine::prefs;

float AchievementProgressReferenceChapter::LoadProgress(int index) const {
    // A tier without a chapter of its own has no progress. The array counts from 0, so tier 2
    // reads entry 1.
    if (index < 1 || index > LevelManager::kChapters) return 0;
    int won = 0;
    for (int level = 1; level <= LevelManager::chapterLastLevel[index - 1]; ++level)
        if (prefs().getInt(LevelManager::getLevelName(index, level)) != 0) ++won;
    return static_cast<float>(won);
}

void AchievementProgressReferenceOuterKey::describe(engine::Type<AchievementProgressReferenceOuterKey>& type) {
    type.field("outerReferenceKey", &AchievementProgressReferenceOuterKey::outerReferenceKey);
    type.field("outerReferenceEmbedIndex", &AchievementProgressReferenceOuterKey::outerReferenceEmbedIndex);
}

float AchievementProgressReferenceOuterKey::LoadProgress(int index) const {
    // With the embedding on, a key "wins_{0}" becomes "wins_2" for tier 2. With it off, every tier
    // reads the same counter.
    const std::string key =
        outerReferenceEmbedIndex ? fillPlaceholders(outerReferenceKey, {std::to_string(index)}) : outerReferenceKey;
    // Reads the key as both types and takes the larger, so 0 as a float and 7 as an integer give
    // 7.
    return std::max(prefs().getFloat(key), static_cast<float>(prefs().getInt(key)));
}

float AchievementProgressReferenceSkin::LoadProgress(int /*index*/) const {
    if (!ItemManager::_instance) return 0;
    // Her own skin is among those counted, hence the one taken off: 4 that can be worn give 3.
    return static_cast<float>(std::ranges::count_if(ItemManager::_instance->skins, &Skin::CanUse) - 1);
}

void engine::Reader<OuterReference>::read(const Data& data, OuterReference& value, Object*) {
    using OuterKey = AchievementProgressReferenceOuterKey;
    // Empty data leaves no reference, so the tier counts for itself. A map holds the fields of an
    // outer key, and otherwise the place of the word in the array decides, so "chapter" must stay
    // first.
    if (!data)
        value = nullptr;
    else if (data.isMap())
        value = std::make_shared<OuterKey>(engine::read<OuterKey>(data));
    else if (readChoice(data, std::array{"chapter", "skin"}) == 0)
        value = std::make_shared<AchievementProgressReferenceChapter>();
    else
        value = std::make_shared<AchievementProgressReferenceSkin>();
}
