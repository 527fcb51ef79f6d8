// The game's single global seeded random generator. A xorshift128 generator seeded from
// a 32-bit integer, with integer-only arithmetic, so a seed gives the same sequence on
// every platform and compiler (deal orders depend on it).
#pragma once

#include <cstdint>

namespace engine {

// The generator's whole state, for saving and restoring a sequence.
struct RandomState {
    std::uint32_t x = 0, y = 0, z = 0, w = 0;
    bool operator==(const RandomState&) const = default;
};

class Random {
public:
    static void InitState(int seed);
    // Uniform integer in [minInclusive, maxExclusive); minInclusive when max <= min.
    static int Range(int minInclusive, int maxExclusive);
    // Uniform float in [min, max], both ends included.
    static float Range(float minInclusive, float maxInclusive);
    // Uniform float in [0, 1], both ends included.
    static float Value();

    // Save and restore the generator (an all-zero state is refused: it never changes).
    static RandomState State();
    static void SetState(const RandomState& state);

    // The next raw 32-bit output.
    static std::uint32_t NextUInt();
};

}  // namespace engine
