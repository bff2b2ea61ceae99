#pragma once

#include <array>
#include <cstdint>

/// Knuth's subtractive generator. Every player's daily levels hang on its exact sequence, so it must never change.
class SeededGenerator {
public:
    explicit SeededGenerator(std::int32_t seed = 0);

    /// From 0 up to, but not including, 1.
    double nextDouble();
    /// From 0 up to, but not including, `limit`. It takes a draw even when there is no choice.
    int nextBelow(int limit) { return static_cast<int>(nextDouble() * limit); }

private:
    static constexpr int kLags = 55;

    /// Counted from 1.
    std::array<std::int32_t, kLags + 1> state{};
    int i = 0;
    int j = 21;
};
