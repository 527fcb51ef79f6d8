/*
 * Plays move lists by the rules of the game and says whether they end in a win. Each move is
 * checked in full before any pile changes, so a refused move leaves the table as it was. A replay
 * stops at the first refusal and otherwise asks whether all four foundations end in a king. Cards
 * only travel between piles, and every removal from a column is followed by turnTop.
 */
#include "tools/klondike/Replay.h"

#include <algorithm>

namespace klondike {

Table::Table(const Deal& deal, DrawMode mode) : mode_(mode), stock_(deal.stock) {
    for (int c = 0; c < kColumns; ++c) {
        columns_[c].cards = deal.columns[c];
        // All but the last card start face down: a column of 7 has 6, a column of 1 or none has 0.
        columns_[c].faceDown = std::max(0, static_cast<int>(deal.columns[c].size()) - 1);
    }
}

bool Table::foundationAccepts(int pile, Card card) const {
    const auto& f = foundations_[pile];
    // An empty pile takes the ace of any suit, and that ace then fixes the suit of the pile.
    if (f.empty()) return card.rank() == 1;
    return f.back().suit() == card.suit() && card.rank() == f.back().rank() + 1;
}

bool Table::columnAccepts(int column, Card card) const {
    const auto& cards = columns_[column].cards;
    if (cards.empty()) return card.rank() == kRanks;
    return cards.back().accepts(card);
}

void Table::turnTop(int column) {
    auto& col = columns_[column];
    // Keeps the last card face up. With 3 cards and 2 face down, taking the top leaves 2 cards, so
    // faceDown falls to 1; if face-up cards remain, the minimum changes nothing.
    col.faceDown = std::min(col.faceDown, std::max(0, static_cast<int>(col.cards.size()) - 1));
}

std::optional<std::string> Table::apply(const Move& m) {
    auto validColumn = [](int c) { return c >= 0 && c < kColumns; };
    auto validFoundation = [](int f) { return f >= 0 && f < 4; };
    switch (m.kind) {
        case MoveKind::Draw: {
            if (stock_.empty()) return "draw from an empty stock";
            // The last draw may be short: with a draw count of 3 and 2 cards left, the move must
            // carry count 2.
            const int n = std::min<int>(drawCount(mode_), static_cast<int>(stock_.size()));
            if (m.count != n)
                return "draw of " + std::to_string(m.count) + " cards, the stock gives " + std::to_string(n);
            // Cards go over in stock order, so the last one drawn becomes the top of the waste.
            waste_.insert(waste_.end(), stock_.begin(), stock_.begin() + n);
            stock_.erase(stock_.begin(), stock_.begin() + n);
            return std::nullopt;
        }
        case MoveKind::Recycle:
            if (!stock_.empty()) return "recycle while the stock holds cards";
            // The waste kept the drawing order, so it becomes the stock without being reversed.
            // The clear gives the moved-from pile a known empty state.
            stock_ = std::move(waste_);
            waste_.clear();
            return std::nullopt;
        case MoveKind::WasteToFoundation:
        case MoveKind::WasteToColumn: {
            if (waste_.empty()) return "play from an empty waste";
            const Card card = waste_.back();
            if (m.kind == MoveKind::WasteToFoundation) {
                if (!validFoundation(m.to) || !foundationAccepts(m.to, card))
                    return "foundation refuses " + card.text();
                foundations_[m.to].push_back(card);
            } else {
                if (!validColumn(m.to) || !columnAccepts(m.to, card)) return "column refuses " + card.text();
                columns_[m.to].cards.push_back(card);
            }
            // Reached only once the target has taken the card, so a refusal never loses it.
            waste_.pop_back();
            return std::nullopt;
        }
        case MoveKind::ColumnToFoundation: {
            if (!validColumn(m.from) || columns_[m.from].cards.empty()) return "no card in the source column";
            const Card card = columns_[m.from].cards.back();
            if (!validFoundation(m.to) || !foundationAccepts(m.to, card)) return "foundation refuses " + card.text();
            foundations_[m.to].push_back(card);
            columns_[m.from].cards.pop_back();
            turnTop(m.from);
            return std::nullopt;
        }
        case MoveKind::ColumnToColumn: {
            if (!validColumn(m.from) || !validColumn(m.to) || m.from == m.to) return "bad columns";
            auto& src = columns_[m.from];
            const int size = static_cast<int>(src.cards.size());
            // Only face-up cards may travel: 6 cards with 4 face down allow a run of 1 or 2.
            const int faceUp = size - src.faceDown;
            if (m.count < 1 || m.count > faceUp)
                return "run of " + std::to_string(m.count) + " face-up cards not there";
            const auto first = src.cards.begin() + (size - m.count);
            // Only the deepest card of the run has to fit the target; the cards above it keep
            // their order.
            if (!columnAccepts(m.to, *first)) return "column refuses " + first->text();
            auto& dst = columns_[m.to].cards;
            // Source and target are different columns, as checked above, so inserting here cannot
            // invalidate first.
            dst.insert(dst.end(), first, src.cards.end());
            src.cards.erase(first, src.cards.end());
            turnTop(m.from);
            return std::nullopt;
        }
        case MoveKind::FoundationToColumn: {
            if (!validFoundation(m.from) || foundations_[m.from].empty()) return "empty foundation";
            const Card card = foundations_[m.from].back();
            if (!validColumn(m.to) || !columnAccepts(m.to, card)) return "column refuses " + card.text();
            columns_[m.to].cards.push_back(card);
            foundations_[m.from].pop_back();
            return std::nullopt;
        }
    }
    return "unknown move";
}

bool Table::won() const {
    // Piles grow one rank at a time from the ace, so a king on top means a complete suit.
    return std::all_of(foundations_.begin(), foundations_.end(),
                       [](const Pile& f) { return !f.empty() && f.back().rank() == kRanks; });
}

int Table::faceDownCount() const {
    int n = 0;
    for (const auto& c : columns_) n += c.faceDown;
    return n;
}

ReplayReport replay(const Deal& deal, DrawMode mode, const std::vector<Move>& moves) {
    Table table(deal, mode);
    for (std::size_t i = 0; i < moves.size(); ++i) {
        // Returned text means refusal. The move index counts from 0, and failedMove stays -1 when
        // every move was legal but the game was not won.
        if (auto why = table.apply(moves[i]))
            return {false, static_cast<int>(i), "move " + std::to_string(i) + " (" + moves[i].text() + "): " + *why};
    }
    ReplayReport report;
    report.won = table.won();
    if (!report.won) report.error = "the moves end without four kings on the foundations";
    return report;
}

}  // namespace klondike
