#pragma once

#include "core/audio/music_data.h"
#include "core/audio/sound_data.h"
#include "core/data/chapter_setting.h"
#include "core/data/prefab_data.h"
#include "core/data/skin.h"
#include "core/data/text_box_setting.h"

class AchievementData;

/// The root of the game's tuning and content, from `assets/data/game.yaml`.
struct GameData {
    static void describe(engine::Type<GameData>& type);

    /// Entry 0 serves every chapter that has none of its own.
    const ChapterSetting& GetChapterSetting(int chapter) const;

    std::vector<Skin> skins;
    std::vector<TextBoxSetting> textBoxObjSettings;
    std::vector<const AchievementData*> achievementDatas;
    std::vector<const MusicData*> musicData;
    const SoundData* soundData = nullptr;
    PrefabData prefabData;
    std::vector<const ChapterSetting*> chapterSettings;
};
