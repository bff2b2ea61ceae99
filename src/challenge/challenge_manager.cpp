/*
 * Carries a daily run from its seed to its result, across reloads of the challenge scene. One
 * instance survives the reloads; the awake of each scene's copy marks it, and its next update
 * either starts a run or rebuilds the current level and takes the life owed for a death. A win
 * moves on to the next level without a reload. The last win or the last lost life ends the run,
 * which sets the level back to 0.
 */
#include "challenge/challenge_manager.h"

#include "challenge/challenge_result_ui.h"
#include "challenge/daily_records.h"
#include "challenge/level_generator.h"
#include "core/data/chapter_setting.h"
#include "core/level_manager.h"
#include "engine/base/local_time.h"
#include "engine/base/run_state.h"
#include "engine/storage/preferences.h"
#include "ui/hud/ui_manager.h"
#include "world/camera/camera_manager.h"
#include "world/cat/player_platformer_controller.h"
#include "world/goals/check_point.h"

namespace {

constexpr int kFirstCalendarYear = 1900;

const engine::RunState kRunState{ChallengeManager::IsActive, ChallengeManager::PendingDeathPenalty};

} // namespace

void ChallengeManager::describe(engine::Type<ChallengeManager>& type) {
    type.field("_generator", &ChallengeManager::_generator)
        .field("_chapterConfigs", &ChallengeManager::_chapterConfigs);
}

// The second remainder keeps the index from being negative. With 4 chapters, a seed of -3 would
// give -3 + 4 = 1.
int ChallengeManager::GetChapter(int dailySeed) {
    return (dailySeed % LevelManager::kChapters + LevelManager::kChapters) % LevelManager::kChapters;
}

// Only the upper bound is checked, because GetChapter never gives a negative index.
const ChapterConfig* ChallengeManager::GetConfig() const {
    return _chapter < std::ssize(_chapterConfigs) ? _chapterConfigs[_chapter] : nullptr;
}

void ChallengeManager::awake() {
    if (_instance) {
        object().destroy();
    } else {
        _instance = this;
        object().keepAcrossScenes();
        IsActive = true;
    }
    // The copy that has just destroyed itself gets here too, so a reload also wakes the surviving
    // run.
    _instance->sceneStartDue = true;
}

void ChallengeManager::update() {
    // Not before every `start` has run, so that the level driver can't put the story's cat tuning over the day's.
    if (std::exchange(sceneStartDue, false)) startScene();
}

void ChallengeManager::startScene() {
    if (_currentLevel == 0) return StartChallenge();
    buildLevel();
    // The penalty is cleared only after buildLevel, which reads it to hold back the level's
    // banner.
    if (std::exchange(PendingDeathPenalty, false)) loseLife();
}

void ChallengeManager::StartChallenge() {
    const std::tm date = engine::localNow();
    // A tm counts years from 1900 and months from 0: 125, 2 and 5 become 2025, 3 and 5, and the
    // seed 20250305.
    _dailySeed = ComputeSeed(date.tm_year + kFirstCalendarYear, date.tm_mon + 1, date.tm_mday);
    _chapter = GetChapter(_dailySeed);
    _currentLevel = 1;
    _lives = MaxLives;
    _fishThisRun = 0;
    IsActive = true;
    PendingDeathPenalty = false;
    buildLevel();
}

void ChallengeManager::loseLife() {
    if (--_lives <= 0)
        EndRun();
    else if (const auto& panels = ChallengeResultUI::_instance)
        panels->ShowLifeLost(_lives);
}

void ChallengeManager::OnLevelComplete(bool fishTaken) {
    // Once EndRun has closed the run, a late win changes nothing.
    if (!IsActive) return;
    if (fishTaken) ++_fishThisRun;
    // The fish is counted before this, so that the last level's is in the result. EndRun updates
    // the records itself.
    if (_currentLevel >= TotalLevels) return EndRun();
    UpdateRecords();

    ++_currentLevel;
    // This comes before buildLevel, which would otherwise put the cat at a checkpoint of the level
    // just won.
    CheckPoint::cleanUpCheckPoint();
    if (UIManager::_instance) UIManager::_instance->getBox(false);
    buildLevel();
    if (const auto& cat = PlayerPlatformerController::_instance) {
        // Undoes what the exit did to the cat: it hid her, took the controls away and made her
        // invincible.
        cat->Hide(false);
        cat->setTargetVelocity(engine::Vec2(0), true);
        cat->allowControl = true;
        cat->invincible = false;
    }
}

void ChallengeManager::buildLevel() {
    if (!_generator) _generator = LevelGenerator::find();
    ApplyChapterPhysics();
    // The seed depends only on the day and the level, so a rebuild after a death passes the same
    // arguments as before.
    if (_generator) _generator->Generate(_currentLevel, _chapter, GetLevelSeed(_dailySeed, _currentLevel));

    if (const auto& cat = PlayerPlatformerController::_instance; cat && CheckPoint::currentCheckPoint)
        cat->object().setXy(CheckPoint::getCheckPointPosition());
    // The camera cuts after the cat has been moved, so that it doesn't aim at her old place.
    if (CameraManager::_instance) CameraManager::_instance->cutToTarget();
    // After a death the life panel has the top of the screen.
    if (const auto& panels = ChallengeResultUI::_instance) panels->showLevel(_currentLevel, !PendingDeathPenalty);
}

void ChallengeManager::ApplyChapterPhysics() const {
    const ChapterConfig* config = GetConfig();
    if (const auto& cat = PlayerPlatformerController::_instance; cat && config && config->chapterSetting)
        cat->Init(config->chapterSetting->CatSetting());
}

void ChallengeManager::UpdateRecords() const {
    daily_records::raiseBests(_currentLevel, _fishThisRun);
    engine::prefs().save();
}

void ChallengeManager::EndRun() {
    // Reaching the last level isn't enough: a run lost there has 0 lives and doesn't count as
    // perfect.
    if (_currentLevel >= TotalLevels && _lives > 0) daily_records::countPerfectDay();
    if (_fishThisRun >= TotalLevels) daily_records::countFishDay();
    UpdateRecords();
    // The result is shown before closeRun, which sets the level it shows to 0.
    ShowResultScreen();
    closeRun();

    if (const auto& cat = PlayerPlatformerController::_instance) {
        cat->allowControl = false;
        cat->invincible = true;
    }
}

void ChallengeManager::ShowResultScreen() const {
    if (const auto& panels = ChallengeResultUI::_instance) panels->ShowResult(_currentLevel, _fishThisRun);
}

void ChallengeManager::abandonRun() {
    // After EndRun the level is already 0, so leaving from the result screen doesn't write the
    // records again.
    if (_currentLevel > 0) UpdateRecords();
    closeRun();
}

void ChallengeManager::closeRun() {
    IsActive = PendingDeathPenalty = false;
    _currentLevel = 0;
}
