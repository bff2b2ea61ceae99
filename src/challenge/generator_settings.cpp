/*
 * Reads the difficulty table and turns a level number into settings for the path generator. The
 * checks in parse are what let GetLevel index without a test and PathGenerator draw without one.
 */
#include "challenge/generator_settings.h"

namespace {

/// In a level no wider than this, the start may be the only platform.
constexpr float kTooNarrow = 10; // units

} // namespace

void GeneratorSettings::LevelDifficulty::describe(engine::Type<LevelDifficulty>& type) {
    type.field("levelWidth", &LevelDifficulty::levelWidth)
        .field("maxGapCh12", &LevelDifficulty::maxGapCh12)
        .field("maxGapCh3", &LevelDifficulty::maxGapCh3)
        .field("maxHeightStep", &LevelDifficulty::maxHeightStep)
        .field("minHazards", &LevelDifficulty::minHazards)
        .field("maxHazards", &LevelDifficulty::maxHazards)
        .field("weights", &LevelDifficulty::weights);
}

GeneratorSettings GeneratorSettings::parse(const engine::Data& data) {
    data.allowOnly({"levels"});
    GeneratorSettings settings;
    for (const engine::Data& entry : data["levels"].items()) {
        const LevelDifficulty& row = settings.levels.emplace_back(engine::read<LevelDifficulty>(entry));
        // The start is up to 4 wide and the path grows while it ends more than 6 short of the
        // level's width, so only above 10 is a second platform certain.
        if (row.levelWidth <= kTooNarrow) entry.fail(fmt::format("levelWidth must be more than {}", kTooNarrow));
        // The hazard draw has max + 1 - min as its limit. Zero still works and gives the minimum,
        // but a negative limit would not.
        if (row.minHazards > row.maxHazards + 1) entry.fail("minHazards must be at most maxHazards + 1");
        // PickMove searches running sums, which must not fall. All zeros are allowed.
        if (std::ranges::min(row.weights.ToArray()) < 0) entry.fail("weights must not be negative");
    }
    if (settings.levels.empty()) data.fail("levels needs at least one row");
    return settings;
}

const GeneratorSettings::LevelDifficulty& GeneratorSettings::GetLevel(int level) const {
    // Levels count from 1: with five rows, level 0 gives index 0 and level 9 gives index 4.
    return levels[std::clamp(level, 1, static_cast<int>(levels.size())) - 1];
}

PathGenerator::DifficultySettings GeneratorSettings::ToPathDifficulty(int level, int chapterIndex) const {
    const LevelDifficulty& row = GetLevel(level);
    return {.LevelWidth = row.levelWidth,
            .MaxGap = ChapterConstraints::lowGravity(chapterIndex) ? row.maxGapCh3 : row.maxGapCh12,
            .MaxHeightStep = row.maxHeightStep,
            .MinHazards = row.minHazards,
            .MaxHazards = row.maxHazards,
            .Weights = row.weights};
}
