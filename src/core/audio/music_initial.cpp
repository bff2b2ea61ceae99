/*
 * Switches a boss level's music: the quiet clip until the fight is activated, then the chapter's
 * intro with its loop queued behind. Nothing happens while no player exists.
 */
#include "core/audio/music_initial.h"

#include "core/audio/music_player.h"
#include "core/level_manager.h"

void MusicInitial::describe(engine::Type<MusicInitial>& type) {
    type.field("beforeBattleMusic", &MusicInitial::beforeBattleMusic).method("Activate", &MusicInitial::Activate);
}

void MusicInitial::playPreMusic() {
    if (MusicPlayer::_instance) MusicPlayer::_instance->playMusic(beforeBattleMusic);
}

void MusicInitial::Activate(bool on) {
    if (!on) return playPreMusic();
    if (!MusicPlayer::_instance) return;
    MusicPlayer::_instance->changeMusic(MusicPlayer::kBossIntro, LevelManager::currentChapter);
    // Queued second, because `playMusic` clears the queue when it starts a clip.
    MusicPlayer::_instance->setNextMusic(MusicPlayer::kBossLoop, LevelManager::currentChapter);
}
