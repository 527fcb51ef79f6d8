/*
 * Translates the game's table into the Klondike library's position and the library's answers back
 * into the game's own types. Both Solve and AutoCompleteOrder first pass the table through
 * PositionOf and go on only if it is accepted. Solve leaves the search to the library, while
 * AutoCompleteOrder plays the cards itself on copies and asks the library only which talon cards
 * can be reached.
 */
#include "solitaire/moves/TableSolver.h"

#include <algorithm>

#include "klondike/Solver.h"

namespace SolitaireMarlune {

namespace {

constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr int kCards = 52;
constexpr int kColumns = 7;

inline int CardOf(int suit, int rank) { return suit * kRanks + rank - 1; }

// The table in the search's terms; nothing when a card number is not a card.
std::optional<klondike::Position> PositionOf(const TableSolver::Table& t) {
    klondike::Position p;
    bool ok = true;
    auto pile = [&](const std::vector<int>& cards) {
        klondike::Pile out;
        out.reserve(cards.size());
        for (int x : cards) {
            // The range is checked before the conversion, so only numbers from 0 to 51 become
            // cards.
            if (x < 0 || x >= kCards) ok = false;
            else out.push_back(klondike::Card::fromCode(x));
        }
        return out;
    };
    p.foundation = t.foundation;
    for (int c = 0; c < kColumns; ++c) {
        p.columns[c] = pile(t.columns[c]);
        p.faceDown[c] = t.faceDown[c];
    }
    p.talon = pile(t.talon);
    p.waste = t.waste;
    // The flag is tested first: after a bad number the piles lack a card and no longer describe
    // the table that was given.
    if (!ok || !klondike::validPosition(p)) return std::nullopt;
    return p;
}

klondike::DrawMode DrawOf(const TableSolver::Table& t) {
    return t.draw3 ? klondike::DrawMode::Three : klondike::DrawMode::One;
}

TableSolver::Verdict VerdictOf(klondike::Verdict v) {
    switch (v) {
        case klondike::Verdict::Winnable: return TableSolver::Verdict::Winnable;
        case klondike::Verdict::NotWinnable: return TableSolver::Verdict::NotWinnable;
        case klondike::Verdict::Unknown: break;
    }
    // Unknown leaves the switch and ends here, as would a value the switch does not list, so
    // neither can pass for a proof.
    return TableSolver::Verdict::Unknown;
}

TableSolver::Step::Kind KindOf(klondike::LineStep::Kind k) {
    using K = klondike::LineStep::Kind;
    using S = TableSolver::Step::Kind;
    switch (k) {
        case K::ColumnToFoundation: return S::ColumnToFoundation;
        case K::TalonToFoundation: return S::TalonToFoundation;
        case K::TalonToColumn: return S::TalonToColumn;
        case K::ColumnToColumn: return S::ColumnToColumn;
        case K::FoundationToColumn: break;
    }
    return S::FoundationToColumn;
}

}  // namespace

// The comma after each number and the marks between piles keep different tables apart: the cards 1
// and 12 read "1,12," and the cards 11 and 2 read "11,2,".
std::string TableSolver::Table::Key() const {
    std::string k = draw3 ? "3|" : "1|";
    for (int f : foundation) k += std::to_string(f) + ",";
    for (int c = 0; c < kColumns; ++c) {
        k += "|" + std::to_string(faceDown[c]) + ":";
        for (int x : columns[c]) k += std::to_string(x) + ",";
    }
    k += "|" + std::to_string(waste) + ":";
    for (int x : talon) k += std::to_string(x) + ",";
    return k;
}

TableSolver::Result TableSolver::Solve(const Table& table, std::uint64_t nodeBudget, std::vector<Step>* line) {
    const std::optional<klondike::Position> position = PositionOf(table);
    if (!position) return {};
    klondike::Solver solver({DrawOf(table), nodeBudget});
    const klondike::Solution solution = solver.solve(*position);
    Result result;
    result.verdict = VerdictOf(solution.verdict);
    result.nodes = solution.nodes;
    // For any other verdict `line` keeps its old content, so the caller has to look at the verdict
    // before reading the moves.
    if (line && result.verdict == Verdict::Winnable) {
        line->clear();
        line->reserve(solution.line.size());
        for (const klondike::LineStep& s : solution.line) line->push_back({KindOf(s.kind), s.from, s.to, s.count});
    }
    return result;
}

// Each round puts exactly one card on a foundation or gives up, so the loop ends after at most 52
// cards. The face-down counts play no part after the check: once a card is taken off a column, the
// one below it counts as open.
std::optional<std::vector<int>> TableSolver::AutoCompleteOrder(const Table& table) {
    if (!PositionOf(table)) return std::nullopt;
    std::array<int, 4> found = table.foundation;
    std::array<std::vector<int>, 7> columns = table.columns;
    std::vector<int> talon = table.talon;
    int waste = table.waste;
    std::vector<int> order;
    auto done = [&] {
        for (int f : found)
            if (f != kRanks) return false;
        return true;
    };
    while (!done()) {
        // Each suit's next card, lowest rank first, suits in their order.
        int next[kSuits];
        // Holds suits, not cards. With foundations at 3, 1, 3 and 0 the order becomes suits 3, 1,
        // 0, 2; the stable sort keeps 0 before 2 at equal rank.
        for (int s = 0; s < kSuits; ++s) next[s] = s;
        std::stable_sort(next, next + kSuits, [&](int a, int b) { return found[a] < found[b]; });
        bool played = false;
        for (int suit : next) {
            // A full suit has to be skipped, because rank 14 would yield the number of the next
            // suit's ace.
            if (found[suit] == kRanks) continue;
            const int card = CardOf(suit, found[suit] + 1);
            for (auto& column : columns) {
                if (!column.empty() && column.back() == card) {
                    column.pop_back();
                    played = true;
                    break;
                }
            }
            if (!played) {
                auto it = std::find(talon.begin(), talon.end(), card);
                const int i = static_cast<int>(it - talon.begin());
                const std::uint64_t reachable =
                    klondike::reachableTalon(DrawOf(table), waste, static_cast<int>(talon.size()));
                // The end test must come first: for a card that is not in the talon, i is the
                // talon's size and its bit stands for no card.
                if (it != talon.end() && ((reachable >> i) & 1u)) {
                    talon.erase(it);
                    // The cards before the played one stay as the waste and those after it form
                    // the stock. Playing index 5 of 8 cards leaves 5 in the waste and 2 in the
                    // stock.
                    waste = i;
                    played = true;
                }
            }
            if (played) {
                found[suit] += 1;
                order.push_back(card);
                // The order is worked out afresh after each card, since the raised foundation may
                // no longer be the lowest.
                break;
            }
        }
        if (!played) return std::nullopt;
    }
    return order;
}

const char* TableSolver::VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable: return klondike::verdictName(klondike::Verdict::Winnable);
        case Verdict::NotWinnable: return klondike::verdictName(klondike::Verdict::NotWinnable);
        case Verdict::Unknown: break;
    }
    return klondike::verdictName(klondike::Verdict::Unknown);
}

}  // namespace SolitaireMarlune
