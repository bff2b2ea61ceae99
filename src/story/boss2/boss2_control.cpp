/*
 * Opens and closes the arena of the eye's fight. Activate(true) raises the camera, swaps the
 * switches, passes the message on to the camera zone and the doors, and runs startBoss, which
 * breaks the floor, wakes the eye and withholds the cat's control meanwhile. Activate(false) comes
 * from Boss2 once the eye has gone. The static started outlives the scene, so after a death awake
 * sets the respawn point and start begins the fight again by itself.
 */
#include "story/boss2/boss2_control.h"

#include "core/audio/music_initial.h"
#include "core/audio/music_player.h"
#include "core/audio/sound_manager.h"
#include "core/game_manager.h"
#include "engine/base/log.h"
#include "engine/scene/stage.h"
#include "engine/scene/tilemap.h"
#include "story/boss2/boss2.h"
#include "story/fight.h"
#include "world/camera/camera_manager.h"
#include "world/camera/camera_zones.h"

namespace {

/// Above the pillar between the two spans that break.
constexpr engine::Vec3 kRespawn{-4.5f, 6.5f, 0};

// Those spans, in cells.
constexpr std::array kBrokenColumns{-14, -13, -12, -11, -8, -7, -6, -5};
constexpr int kTopRow = 11;
constexpr int kBottomRow = 10;
constexpr float kBreakShake = 0.05f;

// Seconds.
constexpr float kBeforeMusic = 0.1f;
constexpr float kBeforeBreak = 0.3f;
constexpr float kAfterBreak = 0.25f;
constexpr float kBeforeEye = 0.6f;
constexpr float kBeforeControl = 1.6f;
constexpr float kRockLife = 1;

} // namespace

const engine::RunState Boss2Control::kRunState{started, musicStopped};

void Boss2Control::describe(engine::Type<Boss2Control>& type) {
    type.field("boss", &Boss2Control::boss)
        .field("cannonBtn", &Boss2Control::cannonBtn)
        .field("startBtn", &Boss2Control::startBtn)
        .field("fishCan", &Boss2Control::fishCan)
        .field("camYAdjust", &Boss2Control::camYAdjust)
        .field("fixcam", &Boss2Control::fixcam)
        .field("door", &Boss2Control::door)
        .field("tilemap", &Boss2Control::tilemap)
        .field("rockEffect", &Boss2Control::rockEffect)
        .field("_platformBreakSound", &Boss2Control::_platformBreakSound);
    type.method("Activate", &Boss2Control::Activate);
}

void Boss2Control::validate() const {
    if (!boss || !cannonBtn || !startBtn || !fixcam || !tilemap || !rockEffect)
        throw std::runtime_error("the arena needs its boss, switches, camera zone, tilemap and rocks");
}

void Boss2Control::awake() {
    _instance = this;
    // A first play must clear these before started is tested below, or it would begin in the
    // middle of an earlier fight.
    if (GameManager::firstPlay) started = musicStopped = false;
    if (started) GameManager::positionOverride = kRespawn;
}

void Boss2Control::start() {
    if (started)
        Activate(true);
    else if (MusicInitial::_instance)
        MusicInitial::_instance->playPreMusic();
}

void Boss2Control::Activate(bool fighting) {
    fighting ? beginFight() : endFight();
    fixcam->Activate(fighting);
    for (const auto& gate : door) gate->send("Activate", fighting);
}

void Boss2Control::beginFight() {
    // Boss2::retreat sets this back to 0; endFight doesn't.
    CameraManager::_instance->initialPosition.y = camYAdjust;
    // Allows one routine in each scene, since a second would take the cat's control away again
    // while the first is still running or done.
    if (std::exchange(startBossCor, true))
        engine::log::error("boss2 coroutine exist");
    else
        run(startBoss());
    startBtn->setActive(false);
    cannonBtn->setActive(true);
}

void Boss2Control::endFight() {
    if (MusicPlayer::_instance) MusicPlayer::_instance->smoothChangeMusic(-1, -1);
    musicStopped = true;
    if (fishCan) fishCan->setActive(true);
}

engine::Routine Boss2Control::startBoss() {
    // The first time, the eye wakes after 1.25 seconds (0.1 + 0.3 + 0.25 + 0.6) and control
    // returns after 2.85. After a reload the first three waits, the rocks and the sound are left
    // out, which makes it 0.6 and 2.2.
    const bool firstStart = !std::exchange(started, true);
    fight::cat().allowControl = false;

    if (firstStart) co_await engine::seconds(kBeforeMusic);
    // A death on the way out begins the fight again, and it mustn't be fought in silence.
    const bool silent = std::exchange(musicStopped, false);
    // After a death in mid-fight both are false, and the music is left as it is.
    if ((firstStart || silent) && MusicInitial::_instance) MusicInitial::_instance->Activate(true);
    if (firstStart) co_await engine::seconds(kBeforeBreak);

    breakFloor(firstStart);
    if (firstStart) {
        if (SoundManager::_instance) SoundManager::_instance->playAudioClip(_platformBreakSound);
        co_await engine::seconds(kAfterBreak);
    }

    co_await engine::seconds(kBeforeEye);
    boss->changeMove(true);
    co_await engine::seconds(kBeforeControl);
    fight::cat().allowControl = true;
}

void Boss2Control::breakFloor(bool withRocks) {
    // Clears 16 cells, with one rock effect for each of the 8 columns. Columns -10 and -9 aren't
    // listed and stay as the pillar that kRespawn needs.
    for (const int column : kBrokenColumns) {
        tilemap->set({column, kTopRow}, false);
        tilemap->set({column, kBottomRow}, false);
        if (!withRocks) continue;
        const engine::Vec3 place(tilemap->rectOf({column, kTopRow}).centre(), 0);
        engine::stage().instantiate(*rockEffect, place)->destroy(kRockLife);
    }
    fight::shakeCamera(kBreakShake);
}
