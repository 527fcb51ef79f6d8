/*
 * Makes repeatable deals from a seed: a 64-bit generator drives the shuffle, and the pack is then
 * dealt column by column with the rest going to the stock. The order of generator calls is part of
 * the result, so changing it gives other deals for the same seeds.
 */
#include "tools/klondike/Shuffle.h"

#include <utility>

namespace klondike {

std::uint64_t SplitMix64::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint32_t SplitMix64::below(std::uint32_t bound) {
    // Rejection keeps every value equally likely.
    const std::uint32_t limit = static_cast<std::uint32_t>(-bound) % bound;
    // limit is 2^32 modulo bound. For bound 3 it is 1, so only r = 0 is drawn again and the
    // remaining values split evenly into three groups.
    while (true) {
        const auto r = static_cast<std::uint32_t>(next() >> 32);
        if (r >= limit) return r % bound;
    }
}

Pile shuffledPack(std::uint64_t seed) {
    Pile cards;
    for (int code = 0; code < kCards; ++code) cards.push_back(Card::fromCode(code));
    SplitMix64 rng(seed);
    for (std::uint32_t n = kCards; n > 1; --n) std::swap(cards[n - 1], cards[rng.below(n)]);
    return cards;
}

Deal dealFromSeed(std::uint64_t seed, const std::array<int, kColumns>& columnSizes) {
    const Pile cards = shuffledPack(seed);
    Deal deal;
    std::size_t next = 0;
    for (int c = 0; c < kColumns; ++c)
        for (int k = 0; k < columnSizes[c] && next < cards.size(); ++k) deal.columns[c].push_back(cards[next++]);
    // next stops at the end of the pack at the latest, so the stock may be empty.
    deal.stock.assign(cards.begin() + static_cast<std::ptrdiff_t>(next), cards.end());
    return deal;
}

Deal dealFromSeed(std::uint64_t seed) { return dealFromSeed(seed, {1, 2, 3, 4, 5, 6, 7}); }

}  // namespace klondike
