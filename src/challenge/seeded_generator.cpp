/*
 * Produces a repeatable number sequence from a ring of 55 values. The constructor fills and mixes
 * the ring, and each draw replaces one entry by its difference from another.
 */
#include "challenge/seeded_generator.h"

#include <cstdlib>
#include <limits>

namespace {

constexpr std::int32_t kModulus = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kGoldenSeed = 161803398;
constexpr int kWarmUpPasses = 4;

/// a - b, brought back into range. Large seeds overflow here, and must wrap around.
std::int32_t subtract(std::int32_t a, std::int32_t b) {
    const auto difference = static_cast<std::int32_t>(std::int64_t{a} - b);
    return difference < 0 ? difference + kModulus : difference;
}

} // namespace

SeededGenerator::SeededGenerator(std::int32_t seed) {
    // The sign is dropped, so 5 and -5 give the same sequence. The lowest integer has no positive
    // counterpart and is replaced first.
    std::int32_t a = state[kLags] = kGoldenSeed - (seed < -kModulus ? kModulus : std::abs(seed));
    std::int32_t b = 1;
    for (int k = 1; k < kLags; ++k) {
        // As 21 and 55 share no factor, this visits places 1 to 54 once each.
        const int place = 21 * k % kLags;
        state[place] = b;
        b = subtract(a, b);
        a = state[place];
    }
    for (int pass = 0; pass < kWarmUpPasses; ++pass)
        for (int k = 1; k <= kLags; ++k) state[k] = subtract(state[k], state[1 + (k + 30) % kLags]);
}

double SeededGenerator::nextDouble() {
    i = i % kLags + 1;
    j = j % kLags + 1;
    state[i] = subtract(state[i], state[j]);
    return state[i] * (1.0 / kModulus);
}
