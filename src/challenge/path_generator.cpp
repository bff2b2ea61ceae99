/*
 * Draws a chain of platforms from a seed. Generate starts with one platform, then lets PickMove
 * choose a move and BuildNode place the next platform by it, until the chain comes near the
 * level's width. Fish, end and hazards are marked afterwards. All draws come from the one _rng in
 * sequence, so a draw added, dropped or moved changes everything after it.
 */
#include "challenge/path_generator.h"

#include <numeric>

using engine::Vec2;

namespace {

// In units.
constexpr float kEndMargin = 6;
constexpr float kPressureDoorGap = 5;
constexpr float kTimedRushGap = 6;
constexpr float kDoorPlatformWidth = 3;

constexpr float kCheckpointAt = 0.45f; // of the level's width
constexpr float kShortestGap = 0.4f;   // of the longest
constexpr float kLongestStep = 0.6f;   // of the longest gap

constexpr std::size_t kFirstHazardNode = 2;
// One chance in so many.
constexpr int kHazardOdds = 2;
constexpr int kCreatureOdds = 3;

} // namespace

ChapterConstraints ChapterConstraints::ForChapter(int chapterIndex) {
    return lowGravity(chapterIndex) ? ChapterConstraints{3, 7} : ChapterConstraints{1.3f, 4};
}

void PathGenerator::MoveWeights::describe(engine::Type<MoveWeights>& type) {
    type.field("WalkGap", &MoveWeights::WalkGap)
        .field("StepUp", &MoveWeights::StepUp)
        .field("StepDown", &MoveWeights::StepDown)
        .field("HighWall", &MoveWeights::HighWall)
        .field("LongGap", &MoveWeights::LongGap)
        .field("PressureDoor", &MoveWeights::PressureDoor)
        .field("TimedRush", &MoveWeights::TimedRush);
}

std::vector<PathNode> PathGenerator::Generate(const ChapterConstraints& constraints,
                                              const DifficultySettings& difficulty, int seed) {
    // Seeding afresh on each call makes the result independent of what this generator drew before.
    _rng = SeededGenerator(seed);
    _constraints = constraints;
    _difficulty = difficulty;

    std::vector<PathNode> nodes{{.PlatformWidth = RandRange(2, 4), .IsStart = true}};
    // The width is a target, not a limit: at 40 the chain grows while it ends before 34, and the
    // last platform may reach past 40.
    for (bool checkpointPlaced = false; nodes.back().rightEnd() < _difficulty.LevelWidth - kEndMargin;) {
        // The move is drawn before BuildNode draws the platform's width.
        PathNode node = BuildNode(nodes.back(), PickMove());
        // The previous platform's end is tested, so at width 40 the checkpoint goes on the first
        // platform after one that ends at 18 or beyond.
        if (!checkpointPlaced && nodes.back().rightEnd() >= _difficulty.LevelWidth * kCheckpointAt)
            node.HasCheckpoint = checkpointPlaced = true;
        nodes.push_back(node);
    }

    const std::size_t count = nodes.size();
    // The middle platform, but not the end: nine platforms give index 4, and two give index 0. A
    // lone start gets no fish.
    if (count > 1) nodes[std::min(count / 2, count - 2)].HasFish = true;
    nodes.back().IsEnd = true;
    // Hazards avoid fish and checkpoints, so those must be set by now. Drawing last also keeps the
    // hazard settings from shifting any platform.
    PlaceHazards(nodes);
    return nodes;
}

float PathGenerator::RandRange(float low, float high) {
    // The difference is taken in float and only then widened. Another grouping could change the
    // last bit.
    return static_cast<float>(_rng.nextDouble() * static_cast<double>(high - low) + static_cast<double>(low));
}

MoveType PathGenerator::PickMove() {
    auto sums = _difficulty.Weights.ToArray();
    std::partial_sum(sums.begin(), sums.end(), sums.begin());
    if (sums.back() == 0) return MoveType::WalkGap;
    // Weights 5, 3, 2 and then zeros give the sums 5, 8, 10, 10 and so on. A draw of 4 picks the
    // first move, 5 the second and 8 the third. A move of weight 0 adds nothing to the sum before
    // it, so it is never picked.
    return static_cast<MoveType>(std::ranges::upper_bound(sums, _rng.nextBelow(sums.back())) - sums.begin());
}

PathNode PathGenerator::BuildNode(const PathNode& previous, MoveType move) {
    PathNode node{.PlatformWidth = RandRange(1.5f, 3.5f), .ConnectingMove = move};
    const auto beyond = [&](float gap, float rise) {
        // The gap counts from the previous platform's right end: from (10, 2) with width 3, a gap
        // of 1.5 and a rise of 1 lead to (14.5, 3).
        return previous.Position + Vec2(previous.PlatformWidth + gap, rise);
    };
    // The caller's rise is drawn before the gap in here.
    const auto step = [&](float rise) { return beyond(RandRange(1, kLongestStep * _difficulty.MaxGap), rise); };

    switch (move) {
    case MoveType::WalkGap:
        node.Position = beyond(RandRange(kShortestGap * _difficulty.MaxGap, _difficulty.MaxGap), 0);
        break;
    case MoveType::StepUp:
        node.Position = step(RandRange(0.5f, std::min(_constraints.MaxJumpHeight, _difficulty.MaxHeightStep)));
        break;
    case MoveType::StepDown: node.Position = step(-RandRange(1, 3)); break;
    case MoveType::HighWall: {
        // Always higher than she can jump, hence the block halfway. Height and gap are drawn in
        // statements of their own, because C++ doesn't fix the order in which arguments are
        // evaluated.
        const float height = RandRange(_constraints.MaxJumpHeight + 0.5f, _constraints.MaxJumpHeight + 3);
        const float gap = RandRange(1, 2);
        node.Position = beyond(gap, height);
        node.HasAttachBlock = true;
        node.AttachBlockPosition = beyond(0.5f * gap, 0.5f + 0.5f * height);
        break;
    }
    case MoveType::LongGap: {
        // Always beyond her longest jump: a jump of 4 gives gaps from 4.5 to 7, with a block in
        // the middle.
        const float gap = RandRange(_constraints.MaxHorizontalJump + 0.5f, _constraints.MaxHorizontalJump + 3);
        node.Position = beyond(gap, 0);
        node.HasAttachBlock = true;
        node.AttachBlockPosition = beyond(0.5f * gap, 1);
        break;
    }
    case MoveType::PressureDoor:
    case MoveType::TimedRush:
        node.HasTimedDoor = move == MoveType::TimedRush;
        node.HasPressureDoor = !node.HasTimedDoor;
        node.Position = beyond(node.HasTimedDoor ? kTimedRushGap : kPressureDoorGap, 0);
        // Leaves room for both plate and door. The width has been drawn anyway, so the sequence is
        // the same as for other moves.
        node.PlatformWidth = std::max(node.PlatformWidth, kDoorPlatformWidth);
        break;
    }
    return node;
}

void PathGenerator::PlaceHazards(std::vector<PathNode>& nodes) {
    // Both bounds are included: 1 and 3 give a limit of 3, and so 1 to 3 hazards.
    int left = _difficulty.MinHazards + _rng.nextBelow(_difficulty.MaxHazards + 1 - _difficulty.MinHazards);
    // The first two platforms and the last stay free. A short path may run out before all hazards
    // are placed.
    for (std::size_t i = kFirstHazardNode; i + 1 < nodes.size() && left > 0; ++i) {
        PathNode& node = nodes[i];
        // The order of these tests matters: a platform with a checkpoint or fish takes no draw.
        if (node.HasCheckpoint || node.HasFish || _rng.nextBelow(kHazardOdds) == 0) continue;
        node.HazardCount = 1;
        node.HasCreature = _rng.nextBelow(kCreatureOdds) == 0;
        --left;
    }
}
