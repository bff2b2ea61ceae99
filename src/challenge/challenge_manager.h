#pragma once

#include "engine/scene/component.h"

struct ChapterConfig;
class LevelGenerator;

/// The daily run: five levels drawn from the date, and three lives for them. It lasts through the scene's reloads.
class ChallengeManager : public engine::Component {
public:
    static constexpr const char* kScene = "challengeLevel";
    static constexpr int MaxLives = 3;
    static constexpr int TotalLevels = 5;

    static inline engine::Ref<ChallengeManager> _instance;
    /// A run is under way.
    static inline bool IsActive = false;
    /// The cat has died, and the life is taken once the scene has been reloaded.
    static inline bool PendingDeathPenalty = false;

    static void describe(engine::Type<ChallengeManager>& type);

    static int ComputeSeed(int year, int month, int day) { return year * 10000 + month * 100 + day; }
    /// The chapter's index.
    static int GetChapter(int dailySeed);
    static int GetLevelSeed(int dailySeed, int level) { return dailySeed + level; }

    /// 0 between runs.
    int CurrentLevel() const { return _currentLevel; }
    int Lives() const { return _lives; }
    /// Of the levels that have been won.
    int FishThisRun() const { return _fishThisRun; }
    /// Null when the run's chapter has none.
    const ChapterConfig* GetConfig() const;

    void StartChallenge();
    void OnLevelComplete(bool fishTaken);
    void GiveExtraLife() { _lives = std::min(_lives + 1, MaxLives); }
    /// Ends a run that the player has walked away from. It is never a finished one, whatever its level.
    void abandonRun();

    void awake() override;
    void update() override;

private:
    void startScene();
    void loseLife();
    void buildLevel();
    void ApplyChapterPhysics() const;
    void UpdateRecords() const;
    void EndRun();
    void ShowResultScreen() const;
    void closeRun();

    engine::Ref<LevelGenerator> _generator;
    std::vector<const ChapterConfig*> _chapterConfigs;
    int _dailySeed = 0;
    int _chapter = 0;
    int _currentLevel = 0;
    int _lives = MaxLives;
    int _fishThisRun = 0;
    bool sceneStartDue = false;
};
