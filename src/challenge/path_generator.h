#pragma once

#include "challenge/seeded_generator.h"
#include "engine/data/type.h"

/// How the cat gets from one platform to the next.
enum class MoveType { WalkGap, StepUp, StepDown, HighWall, LongGap, PressureDoor, TimedRush };
constexpr auto enumNames(MoveType) {
    return std::array{"WalkGap", "StepUp", "StepDown", "HighWall", "LongGap", "PressureDoor", "TimedRush"};
}

/// One platform of a challenge level, and what stands on it.
struct PathNode {
    /// Its left end and its top row of tiles; things stand one unit higher.
    engine::Vec2 Position{0};
    float PlatformWidth = 0;
    /// The move that leads onto it.
    MoveType ConnectingMove = MoveType::WalkGap;
    bool IsStart = false;
    bool IsEnd = false;
    bool HasCheckpoint = false;
    bool HasFish = false;
    bool HasAttachBlock = false;
    engine::Vec2 AttachBlockPosition{0};
    bool HasPressureDoor = false;
    bool HasTimedDoor = false;
    bool HasMovingPlatform = false;
    bool HasAutoCycleTrap = false;
    int HazardCount = 0;
    bool HasCreature = false;

    float rightEnd() const { return Position.x + PlatformWidth; }
};

/// The jump that a chapter's paths are measured by, in units.
struct ChapterConstraints {
    static ChapterConstraints ForChapter(int chapterIndex);
    static bool lowGravity(int chapterIndex) { return chapterIndex == 2; }

    float MaxJumpHeight = 0;
    float MaxHorizontalJump = 0;
};

/// Turns a seed into a left-to-right chain of platforms. Everyone must get the same chain, so the order of the draws,
/// the grouping of every sum and the choice between float and double are all fixed.
class PathGenerator {
public:
    /// A move's chance is its share of the sum.
    struct MoveWeights {
        static void describe(engine::Type<MoveWeights>& type);
        /// In the order of `MoveType`.
        std::array<int, 7> ToArray() const {
            return {WalkGap, StepUp, StepDown, HighWall, LongGap, PressureDoor, TimedRush};
        }

        int WalkGap = 0, StepUp = 0, StepDown = 0, HighWall = 0, LongGap = 0, PressureDoor = 0, TimedRush = 0;
    };

    struct DifficultySettings {
        float LevelWidth = 0;
        /// The longest plain gap, and the highest step up.
        float MaxGap = 0;
        float MaxHeightStep = 0;
        int MinHazards = 0;
        int MaxHazards = 0;
        MoveWeights Weights;
    };

    /// The start comes first and the end last.
    std::vector<PathNode> Generate(const ChapterConstraints& constraints, const DifficultySettings& difficulty,
                                   int seed);

private:
    float RandRange(float low, float high);
    MoveType PickMove();
    PathNode BuildNode(const PathNode& previous, MoveType move);
    void PlaceHazards(std::vector<PathNode>& nodes);

    SeededGenerator _rng;
    ChapterConstraints _constraints;
    DifficultySettings _difficulty;
};
