#pragma once

#include "challenge/path_generator.h"

/// How hard each level of a run is: a row for each, from the first.
class GeneratorSettings {
public:
    struct LevelDifficulty {
        static void describe(engine::Type<LevelDifficulty>& type);

        float levelWidth = 0;
        /// The longest plain gap in chapters 1 and 2, and in chapter 3.
        float maxGapCh12 = 0;
        float maxGapCh3 = 0;
        float maxHeightStep = 0;
        int minHazards = 0;
        int maxHazards = 0;
        PathGenerator::MoveWeights weights;
    };

    static constexpr const char* kFolder = "data";

    /// Fails on a row that the generator can't work with.
    static GeneratorSettings parse(const engine::Data& data);

    /// Levels outside the table take its nearest row.
    const LevelDifficulty& GetLevel(int level) const;
    PathGenerator::DifficultySettings ToPathDifficulty(int level, int chapterIndex) const;

private:
    std::vector<LevelDifficulty> levels;
};
