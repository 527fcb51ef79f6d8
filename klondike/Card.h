#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace klondike {

// Suit numbers as the game uses them: spade 0, heart 1, club 2, diamond 3.
// Hearts and diamonds (the odd numbers) are red.
enum class Suit : std::uint8_t { Spade = 0, Heart = 1, Club = 2, Diamond = 3 };

inline constexpr int kSuits = 4;
inline constexpr int kRanks = 13;
inline constexpr int kCards = kSuits * kRanks;

// A card packed into one byte: suit * 13 + (rank - 1), so 0..51.
class Card {
public:
    constexpr Card() = default;
    constexpr Card(Suit suit, int rank)
        : code_(static_cast<std::uint8_t>(static_cast<int>(suit) * kRanks + rank - 1)) {}

    static constexpr Card fromCode(int code) {
        Card c;
        c.code_ = static_cast<std::uint8_t>(code);
        return c;
    }

    constexpr int code() const { return code_; }
    constexpr Suit suit() const { return static_cast<Suit>(code_ / kRanks); }
    constexpr int suitIndex() const { return code_ / kRanks; }
    constexpr int rank() const { return code_ % kRanks + 1; }
    constexpr bool red() const { return (suitIndex() & 1) != 0; }

    // True when `other` may lie on this card in a column: one rank lower, other colour.
    constexpr bool accepts(Card other) const { return rank() == other.rank() + 1 && red() != other.red(); }

    constexpr bool operator==(const Card&) const = default;

    // "suit-rank", e.g. "2-13" for the king of clubs.
    std::string text() const;

    // Parses one card text; nothing when it is not two decimal numbers of a real card.
    static std::optional<Card> parse(std::string_view text);

private:
    std::uint8_t code_ = 0;
};

}  // namespace klondike
