// One designed deal of the deal table "Data/levels", and the deal text its columns and
// stock are written in:
//   card   suit number "-" rank number, both decimal ("2-13" is the king of clubs);
//   pile   card texts separated by spaces, trimmed first, repeated spaces ignored;
//   piles  pile texts joined by "|" (the seven columns left to right, bottom card first).
// The stock text lists the first card drawn first.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/Define.h"
#include "data/codec/RecordField.h"

namespace SolitaireMarlune {

// One card of a deal: suit and rank (1 ace .. 13 king).
struct CardSolvableItem {
    QuorlyGame::Define::CardSuit suit = QuorlyGame::Define::CardSuit::ALL;
    int rank = 0;

    // The card of a "suit-rank" text; a suit number outside the suits becomes ALL.
    // Nothing when the text is not two decimal integers joined by "-".
    static std::optional<CardSolvableItem> FromText(std::string_view text);
    bool operator==(const CardSolvableItem&) const = default;
};

class RoundData {
public:
    int id = 0;
    std::string stacks;  // the seven tableau columns
    std::string deck;    // the stock in drawing order, or empty
    int lv = 0;          // difficulty; above 2 is a hard deal

    static constexpr auto Fields() {
        return std::tuple{MakeField("id", &RoundData::id), MakeField("stacks", &RoundData::stacks),
                          MakeField("deck", &RoundData::deck), MakeField("lv", &RoundData::lv)};
    }
    bool operator==(const RoundData&) const = default;
};

// Reading and writing deal text.
class DealText {
public:
    using Pile = std::vector<CardSolvableItem>;

    // The card texts of a pile text, in order (trimmed, empty pieces skipped).
    static std::vector<std::string_view> SplitPile(std::string_view pile);
    // The pile texts of a several-pile text (split at "|"; every part is a pile).
    static std::vector<std::string_view> SplitPiles(std::string_view piles);

    // Strict readers for the tables: every card must be a suit 0..3 and a rank 1..13.
    // On failure `error` names the bad card text.
    static std::optional<CardSolvableItem> ParseCard(std::string_view text, std::string& error);
    static std::optional<Pile> ParsePile(std::string_view text, std::string& error);
    static std::optional<std::vector<Pile>> ParsePiles(std::string_view text, std::string& error);

    static std::string WriteCard(const CardSolvableItem& card);
    static std::string WritePile(const Pile& pile);
    static std::string WritePiles(const std::vector<Pile>& piles);

    // Whether a designed deal can be dealt: at least seven columns of valid cards, a
    // valid stock, no card twice, and, when the stock is given, the whole pack of 52.
    static bool CheckDeal(const RoundData& deal, std::string& error);
};

}  // namespace SolitaireMarlune
