/*
 * Converts deal text to cards and back, and checks that a designed deal can be dealt. Reading goes
 * from the outside in: piles are split at "|", each pile at blanks, and each piece becomes a card
 * through ParseCard, which applies the range rules that FromText leaves open. The first bad card
 * ends the whole read, and its message passes up to CheckDeal, which puts the column name in
 * front.
 */
#include "data/tables/RoundData.h"

#include <array>

#include "framework/helpers/Helper.h"

namespace SolitaireMarlune {

namespace {

using QuorlyGame::Define;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

}  // namespace

// "2-13" gives suit 2, rank 13, and "7-5" gives suit ALL, rank 5. The rank's range is not tested
// here; ParseCard does that. A dash at the start is refused, so a suit can't be negative.
std::optional<CardSolvableItem> CardSolvableItem::FromText(std::string_view text) {
    auto dash = text.find('-');
    if (dash == std::string_view::npos || dash == 0) return std::nullopt;
    auto suit = Helper::Decimal(text.substr(0, dash));
    auto rank = Helper::Decimal(text.substr(dash + 1));
    if (!suit || !rank) return std::nullopt;
    CardSolvableItem item;
    item.suit = (*suit >= 0 && *suit <= 3) ? static_cast<Define::CardSuit>(*suit) : Define::CardSuit::ALL;
    item.rank = *rank;
    return item;
}

// The pieces are views into the caller's text, which must outlive them.
std::vector<std::string_view> DealText::SplitPile(std::string_view pile) {
    std::vector<std::string_view> cards;
    std::size_t i = 0;
    while (i < pile.size()) {
        while (i < pile.size() && IsBlank(pile[i])) ++i;
        std::size_t start = i;
        while (i < pile.size() && !IsBlank(pile[i])) ++i;
        if (i > start) cards.push_back(pile.substr(start, i - start));
    }
    return cards;
}

// Empty parts are kept so that column positions hold: "0-1||0-2" gives three parts with an empty
// middle one. Empty text gives one empty part, not none.
std::vector<std::string_view> DealText::SplitPiles(std::string_view piles) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    for (;;) {
        auto bar = piles.find('|', start);
        parts.push_back(piles.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
        if (bar == std::string_view::npos) return parts;
        start = bar + 1;
    }
}

std::optional<CardSolvableItem> DealText::ParseCard(std::string_view text, std::string& error) {
    auto card = CardSolvableItem::FromText(text);
    if (!card || card->suit == Define::CardSuit::ALL || card->rank < 1 || card->rank > 13) {
        error = "bad card \"" + std::string(text) + "\" (expected suit 0-3, \"-\", rank 1-13)";
        return std::nullopt;
    }
    return card;
}

// Blank text is a valid, empty pile.
std::optional<DealText::Pile> DealText::ParsePile(std::string_view text, std::string& error) {
    Pile pile;
    for (auto piece : SplitPile(text)) {
        auto card = ParseCard(piece, error);
        if (!card) return std::nullopt;
        pile.push_back(*card);
    }
    return pile;
}

std::optional<std::vector<DealText::Pile>> DealText::ParsePiles(std::string_view text, std::string& error) {
    std::vector<Pile> piles;
    for (auto part : SplitPiles(text)) {
        auto pile = ParsePile(part, error);
        if (!pile) return std::nullopt;
        piles.push_back(std::move(*pile));
    }
    return piles;
}

std::string DealText::WriteCard(const CardSolvableItem& card) {
    return std::to_string(static_cast<int>(card.suit)) + "-" + std::to_string(card.rank);
}

std::string DealText::WritePile(const Pile& pile) {
    std::string out;
    for (const auto& card : pile) {
        if (!out.empty()) out += ' ';
        out += WriteCard(card);
    }
    return out;
}

std::string DealText::WritePiles(const std::vector<Pile>& piles) {
    std::string out;
    for (std::size_t i = 0; i < piles.size(); ++i) {
        // Tests the index, not whether out is empty, because the first pile may itself be empty.
        // An empty pile followed by one holding 1-1 must be written "|1-1", or the second would
        // read back as the first.
        if (i > 0) out += '|';
        out += WritePile(piles[i]);
    }
    return out;
}

// Every column is parsed, so a bad card in an eighth column still fails the deal, but columns past
// the seventh take no part in the repeat check or the count.
bool DealText::CheckDeal(const RoundData& deal, std::string& error) {
    auto columns = ParsePiles(deal.stacks, error);
    if (!columns) {
        error = "column 'stacks': " + error;
        return false;
    }
    if (columns->size() < 7) {
        error = "column 'stacks': " + std::to_string(columns->size()) + " columns, a deal needs 7";
        return false;
    }
    auto stock = ParsePile(deal.deck, error);
    if (!stock) {
        error = "column 'deck': " + error;
        return false;
    }
    std::array<bool, 52> seen{};
    std::size_t count = 0;
    auto take = [&](const CardSolvableItem& card, const char* where) {
        // Gives each card its own slot from 0 to 51: "0-1" is 0, "2-13" is 2 * 13 + 13 - 1 = 38
        // and "3-13" is 51. The index stays in range only because ParseCard has already limited
        // suit and rank.
        auto& slot = seen[static_cast<std::size_t>(static_cast<int>(card.suit) * 13 + card.rank - 1)];
        if (slot) {
            error = std::string("column '") + where + "': card \"" + WriteCard(card) + "\" appears twice";
            return false;
        }
        slot = true;
        ++count;
        return true;
    };
    // Only the first seven columns are dealt.
    for (std::size_t c = 0; c < 7; ++c)
        for (const auto& card : (*columns)[c])
            if (!take(card, "stacks")) return false;
    for (const auto& card : *stock)
        if (!take(card, "deck")) return false;
    // With a stock, the cards must make up the full pack: 28 in the columns need 24 in the stock.
    // An empty stock skips this test, so such a deal may hold fewer cards.
    if (!stock->empty() && count != 52) {
        error = "column 'deck': columns and stock hold " + std::to_string(count) + " cards, not the pack of 52";
        return false;
    }
    return true;
}

}  // namespace SolitaireMarlune
