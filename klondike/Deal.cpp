/*
 * Turns deal texts into piles of cards and back, and checks that a deal is complete. parseDeal
 * splits the column text through parsePiles, which hands each part to parsePile; the deck text
 * goes to parsePile directly, and the assembled deal must pass validate before it is returned. The
 * first DealError met is passed up, so a caller gets one error and no partial deal. The write
 * functions put out the same separators that the parsers split at.
 */
#include "klondike/Deal.h"

#include <bitset>

namespace klondike {

namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

std::string_view trim(std::string_view s) {
    while (!s.empty() && isSpace(s.front())) s.remove_prefix(1);
    while (!s.empty() && isSpace(s.back())) s.remove_suffix(1);
    return s;
}

// Keeps empty parts and returns at least one: "a||b" gives three parts, and an empty text gives
// one empty part. The parts are views into s, so its characters must outlive them.
std::vector<std::string_view> split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    std::size_t start = 0;
    while (true) {
        const auto at = s.find(sep, start);
        if (at == std::string_view::npos) {
            parts.push_back(s.substr(start));
            return parts;
        }
        parts.push_back(s.substr(start, at - start));
        start = at + 1;
    }
}

DealError error(DealErrorCode code, std::string message) { return DealError{code, std::move(message)}; }

}  // namespace

Expected<Pile> parsePile(std::string_view text) {
    Pile pile;
    for (auto piece : split(trim(text), ' ')) {
        // Repeated spaces leave empty pieces here. Only a space separates cards; a tab between two
        // cards stays inside the piece.
        if (piece.empty()) continue;
        const auto card = Card::parse(piece);
        if (!card) return error(DealErrorCode::BadCard, "not a card: \"" + std::string(piece) + "\"");
        pile.push_back(*card);
    }
    return pile;
}

Expected<std::vector<Pile>> parsePiles(std::string_view text) {
    std::vector<Pile> piles;
    for (auto part : split(text, '|')) {
        auto pile = parsePile(part);
        if (!pile) return pile.error();
        piles.push_back(std::move(pile.value()));
    }
    return piles;
}

Expected<Deal> parseDeal(std::string_view stacks, std::string_view deck, Layout layout) {
    auto piles = parsePiles(stacks);
    if (!piles) return piles.error();
    if (piles->size() < kColumns)
        return error(DealErrorCode::TooFewColumns,
                     "stacks has " + std::to_string(piles->size()) + " column texts, 7 needed");
    // Extra separators with nothing but blanks after them pass, since only a non-empty extra pile
    // is refused.
    for (std::size_t i = kColumns; i < piles->size(); ++i)
        if (!(*piles)[i].empty()) return error(DealErrorCode::ExtraColumn, "stacks has cards after the seventh column");
    // Looked for before parsePile runs, because parsePile does not split at this character.
    if (deck.find('|') != std::string_view::npos) return error(DealErrorCode::StockSeparator, "deck holds a \"|\"");
    if (trim(deck).empty()) return error(DealErrorCode::StockNotFixed, "deck is empty, so the stock is not fixed");

    Deal deal;
    for (int c = 0; c < kColumns; ++c) deal.columns[c] = std::move(piles.value()[c]);
    auto stock = parsePile(deck);
    if (!stock) return stock.error();
    deal.stock = std::move(stock.value());
    if (auto bad = validate(deal, layout)) return *bad;
    return deal;
}

std::optional<DealError> validate(const Deal& deal, Layout layout) {
    // Indexed by card code and shared by the columns and the stock, so a card repeated across two
    // piles is caught too. With no repeats, a total of 52 means the full pack.
    std::bitset<kCards> seen;
    int total = 0;
    auto count = [&](const Pile& pile) -> std::optional<DealError> {
        for (Card card : pile) {
            if (seen.test(card.code()))
                return error(DealErrorCode::DuplicateCard, "card " + card.text() + " appears twice");
            seen.set(card.code());
            ++total;
        }
        return std::nullopt;
    };
    for (const auto& column : deal.columns)
        if (auto bad = count(column)) return bad;
    if (auto bad = count(deal.stock)) return bad;
    if (total != kCards)
        return error(DealErrorCode::WrongCardCount, "deal holds " + std::to_string(total) + " cards, 52 needed");

    for (int c = 0; c < kColumns; ++c) {
        const auto size = static_cast<int>(deal.columns[c].size());
        // Standard needs 1, 2, up to 7 cards from left to right; Free only asks that no column is
        // empty.
        const bool good = layout == Layout::Standard ? size == c + 1 : size >= 1;
        if (!good)
            return error(DealErrorCode::BadColumnSize,
                         "column " + std::to_string(c + 1) + " holds " + std::to_string(size) + " cards");
    }
    if (layout == Layout::Standard && deal.stock.size() != 24)
        return error(DealErrorCode::BadStockSize,
                     "stock holds " + std::to_string(deal.stock.size()) + " cards, 24 needed");
    return std::nullopt;
}

std::string writePile(const Pile& pile) {
    std::string out;
    for (Card card : pile) {
        if (!out.empty()) out += ' ';
        out += card.text();
    }
    return out;
}

std::string writeStacks(const Deal& deal) {
    std::string out;
    for (int c = 0; c < kColumns; ++c) {
        if (c > 0) out += '|';
        out += writePile(deal.columns[c]);
    }
    return out;
}

std::string writeDeck(const Deal& deal) { return writePile(deal.stock); }

}  // namespace klondike
