/*
 * Binds the root data to its field names and finds the settings for a chapter.
 */
#include "core/game_data.h"

#include "services/achievements/achievement_data.h"

void GameData::describe(engine::Type<GameData>& type) {
    type.field("skins", &GameData::skins)
        .field("textBoxObjSettings", &GameData::textBoxObjSettings)
        .field("achievementDatas", &GameData::achievementDatas)
        .field("musicData", &GameData::musicData)
        .field("soundData", &GameData::soundData)
        .field("prefabData", &GameData::prefabData)
        .field("chapterSettings", &GameData::chapterSettings);
}

const ChapterSetting& GameData::GetChapterSetting(int chapter) const {
    // Static, so that the returned reference outlives the call.
    static const ChapterSetting defaults;
    // The chapter is the index here, without the -1 of the music lists. With three entries,
    // chapter 7 falls back to entry 0; an empty list gives the defaults.
    for (const int entry : {chapter, 0})
        if (entry >= 0 && entry < std::ssize(chapterSettings) && chapterSettings[entry]) return *chapterSettings[entry];
    return defaults;
}
