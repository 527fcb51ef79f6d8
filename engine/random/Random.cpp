/*
 * Draws every number from one process-wide state, which starts as seed 0 until InitState or
 * SetState replaces it. Value and both Range overloads go through NextUInt, so each draw advances
 * the same shared sequence.
 */
#include "engine/random/Random.h"

#include "engine/platform/Log.h"

namespace engine {
namespace {

RandomState MakeState(std::uint32_t seed) {
    // Each word is derived from the previous one with the usual 32-bit LCG multiplier,
    // so nearby seeds start far apart and the state is never all zero.
    RandomState s;
    s.x = seed;
    s.y = s.x * 1812433253u + 1u;
    s.z = s.y * 1812433253u + 1u;
    s.w = s.z * 1812433253u + 1u;
    return s;
}

RandomState& Current() {
    static RandomState state = MakeState(0);
    return state;
}

}  // namespace

void Random::InitState(int seed) { Current() = MakeState(static_cast<std::uint32_t>(seed)); }

std::uint32_t Random::NextUInt() {
    RandomState& s = Current();
    std::uint32_t t = s.x ^ (s.x << 11);
    s.x = s.y;
    s.y = s.z;
    s.z = s.w;
    s.w = s.w ^ (s.w >> 19) ^ t ^ (t >> 8);
    return s.w;
}

int Random::Range(int minInclusive, int maxExclusive) {
    // An empty range returns before drawing, so the sequence does not advance.
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening first avoids signed overflow: the full int range gives a span of 4294967295, which
    // still fits 32 bits.
    auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) + NextUInt() % span);
}

// The low 23 bits give 0 to 8388607, all exact in a float, so both 0 and 1 can come out.
float Random::Value() { return static_cast<float>(NextUInt() & 0x7FFFFFu) / 8388607.0f; }

float Random::Range(float minInclusive, float maxInclusive) {
    float t = Value();
    if (t >= 1.0f) return maxInclusive;
    return minInclusive + (maxInclusive - minInclusive) * t;
}

RandomState Random::State() { return Current(); }

void Random::SetState(const RandomState& state) {
    if (state == RandomState{}) {
        Log::Error("Random: refused an all-zero generator state");
        return;
    }
    Current() = state;
}

}  // namespace engine
