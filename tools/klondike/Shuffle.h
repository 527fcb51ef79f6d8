#pragma once

#include "klondike/Deal.h"

#include <cstdint>

namespace klondike {

// A small deterministic generator (SplitMix64). Its output depends only on the
// seed, on every platform and compiler, so a seed always makes the same deal.
class SplitMix64 {
public:
    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // Uniform in [0, bound), bound > 0, without modulo bias.
    std::uint32_t below(std::uint32_t bound);

private:
    std::uint64_t state_;
};

// The 52 cards, spades ace to king, then hearts, clubs, diamonds, shuffled by
// `seed` (Fisher-Yates from the end).
Pile shuffledPack(std::uint64_t seed);

// The shuffled pack dealt: column k takes the next k + 1 cards (bottom first),
// the stock the other 24 in order.
Deal dealFromSeed(std::uint64_t seed);

// The same with other column sizes (each at least 1, 52 in all at most).
Deal dealFromSeed(std::uint64_t seed, const std::array<int, kColumns>& columnSizes);

}  // namespace klondike
