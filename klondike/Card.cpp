/*
 * Writes a card as "suit-rank" text and reads such text back, giving nothing for input that names
 * no real card.
 */
#include "klondike/Card.h"

#include <charconv>

namespace klondike {

std::string Card::text() const { return std::to_string(suitIndex()) + "-" + std::to_string(rank()); }

namespace {

// A plain decimal number: digits only, no sign, no spaces.
std::optional<int> parseNumber(std::string_view s) {
    // Three digits at most keep the value far from overflowing an int.
    if (s.empty() || s.size() > 3) return std::nullopt;
    int value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    // from_chars accepts a leading minus, so "-5" gets this far and is refused here.
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    return value;
}

}  // namespace

std::optional<Card> Card::parse(std::string_view text) {
    const auto dash = text.find('-');
    if (dash == std::string_view::npos) return std::nullopt;
    const auto suit = parseNumber(text.substr(0, dash));
    const auto rank = parseNumber(text.substr(dash + 1));
    if (!suit || !rank || *suit < 0 || *suit >= kSuits || *rank < 1 || *rank > kRanks) return std::nullopt;
    // "1-12", the queen of hearts, becomes code 1 * 13 + 12 - 1 = 24.
    return Card(static_cast<Suit>(*suit), *rank);
}

}  // namespace klondike
