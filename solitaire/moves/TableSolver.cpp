#include "solitaire/moves/TableSolver.h"

#include <algorithm>
#include <cstring>
#include <memory>

namespace SolitaireMarlune {

namespace {

constexpr int kSuits = 4;
constexpr int kRanks = 13;
constexpr int kCards = 52;
constexpr int kColumns = 7;
constexpr int kMaxDepth = 1500;
// Bound on the moves of one position: 52 talon cards x 3 targets + 7 columns x
// 13 run starts x 2 targets + 7 + 8 stays below this.
constexpr int kMaxMoves = 400;

inline int SuitOf(int c) { return c / kRanks; }
inline int RankOf(int c) { return c % kRanks + 1; }
inline bool Red(int c) { return (SuitOf(c) & 1) != 0; }
inline int CardOf(int suit, int rank) { return suit * kRanks + rank - 1; }

// The talon positions (waste sizes 1..len) that drawing and recycling can bring
// to the waste's top from a waste of `waste` cards; bit p - 1 stands for size p.
std::uint64_t ReachableTalon(bool draw3, int waste, int len) {
    std::uint64_t mask = 0;
    auto add = [&](int p) {
        if (p >= 1) mask |= 1ull << (p - 1);
    };
    if (!draw3) {
        for (int p = 1; p <= len; ++p) add(p);
        return mask;
    }
    int p = waste;
    add(p);
    while (p < len) {
        p = std::min(p + 3, len);
        add(p);
    }
    p = 0;
    while (p < len) {
        p = std::min(p + 3, len);
        add(p);
    }
    return mask;
}

inline std::uint64_t Mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Open-addressing set of 64-bit position keys; grows as it fills.
class PositionSet {
public:
    PositionSet() : slots_(1u << 12, 0) {}
    // True when the key was not in the set.
    bool Insert(std::uint64_t key) {
        if (key == 0) key = 1;
        if ((count_ + 1) * 2 > slots_.size()) Grow();
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = key & mask;; i = (i + 1) & mask) {
            if (slots_[i] == key) return false;
            if (slots_[i] == 0) {
                slots_[i] = key;
                ++count_;
                return true;
            }
        }
    }

private:
    void Grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        for (std::uint64_t key : old) {
            if (key == 0) continue;
            std::size_t i = key & mask;
            while (slots_[i] != 0) i = (i + 1) & mask;
            slots_[i] = key;
        }
    }
    std::vector<std::uint64_t> slots_;
    std::size_t count_ = 0;
};

// Checks that the table is one the game can show: each card at most once, the
// face-down cards under the face-up ones, the waste inside the talon.
bool Valid(const TableSolver::Table& t) {
    int seen[kCards] = {};
    for (int s = 0; s < kSuits; ++s) {
        if (t.foundation[s] < 0 || t.foundation[s] > kRanks) return false;
        for (int r = 1; r <= t.foundation[s]; ++r) ++seen[CardOf(s, r)];
    }
    auto count = [&](int c) {
        if (c < 0 || c >= kCards) return false;
        return ++seen[c] == 1;
    };
    for (int c = 0; c < kColumns; ++c) {
        const int n = static_cast<int>(t.columns[c].size());
        if (t.faceDown[c] < 0 || t.faceDown[c] > n) return false;
        for (int x : t.columns[c])
            if (!count(x)) return false;
    }
    for (int x : t.talon)
        if (!count(x)) return false;
    for (int s = 0; s < kSuits; ++s)
        for (int r = 1; r <= t.foundation[s]; ++r)
            if (seen[CardOf(s, r)] != 1) return false;
    return t.waste >= 0 && t.waste <= static_cast<int>(t.talon.size()) && t.talon.size() <= 63;
}

enum Kind : std::uint8_t { kColumnFoundation, kTalonFoundation, kTalonColumn, kColumnColumn, kFoundationColumn };

struct SearchMove {
    std::uint8_t kind, a, b, n;
    int score;
};

struct Applied {
    std::uint8_t kind, a, b, n;
    std::uint8_t card;
    std::uint8_t wasteBefore;
    bool turned;          // a face-down card was turned up by this move
    std::uint64_t hashA;  // hash of the source (column a, or the talon) before the move
    std::uint64_t hashB;  // hash of the target column b before the move
};

struct Search {
    bool draw3 = false;
    std::uint64_t budget = 0;
    std::uint64_t nodes = 0;
    bool incomplete = false;  // the budget ran out
    bool truncated = false;   // a line was cut at the depth limit

    int found[kSuits] = {};
    int foundTotal = 0;
    int cardsInPlay = 0;  // every card of the table; the table is won when all are on the foundations
    std::uint8_t len[kColumns] = {};
    std::uint8_t down[kColumns] = {};
    std::uint8_t col[kColumns][kCards] = {};
    std::uint64_t colHash[kColumns] = {};
    std::uint8_t talon[kCards] = {};
    int talonLen = 0;
    int waste = 0;
    std::uint64_t talonHash = 0;

    std::vector<Applied> history;
    std::vector<SearchMove> arena;
    std::size_t arenaTop = 0;
    PositionSet seen;

    void HashColumn(int c) {
        if (len[c] == 0) {
            colHash[c] = 0;
            return;
        }
        std::uint64_t h = 0xCBF29CE484222325ull ^ (static_cast<std::uint64_t>(down[c]) << 40);
        for (int i = 0; i < len[c]; ++i) h = (h ^ (col[c][i] + 1u)) * 0x100000001B3ull;
        colHash[c] = Mix(h);
    }

    // In draw 1 every talon card can be reached from any waste size; in draw 3 a
    // waste of a multiple of three (or the whole talon) reaches what an empty one does.
    int CanonicalWaste() const {
        if (!draw3) return 0;
        if (waste % 3 == 0 || waste == talonLen) return 0;
        return waste;
    }

    void HashTalon() {
        std::uint64_t h = 0x84222325CBF29CE4ull;
        for (int i = 0; i < talonLen; ++i) h = (h ^ (talon[i] + 1u)) * 0x100000001B3ull;
        talonHash = Mix(h ^ 0x5bd1e995u);
    }

    std::uint64_t Key() const {
        std::uint64_t k = Mix(talonHash + static_cast<std::uint64_t>(CanonicalWaste()) * 0x9E3779B97F4A7C15ull);
        for (int c = 0; c < kColumns; ++c) k += colHash[c];
        return k;
    }

    void Load(const TableSolver::Table& t, std::uint64_t nodeBudget) {
        draw3 = t.draw3;
        budget = nodeBudget;
        cardsInPlay = 0;
        foundTotal = 0;
        for (int s = 0; s < kSuits; ++s) {
            found[s] = t.foundation[s];
            foundTotal += found[s];
        }
        cardsInPlay = foundTotal;
        for (int c = 0; c < kColumns; ++c) {
            const auto& pile = t.columns[c];
            len[c] = static_cast<std::uint8_t>(pile.size());
            // A column's top card is turned up as soon as it is uncovered.
            down[c] = static_cast<std::uint8_t>(std::min<int>(t.faceDown[c], pile.empty() ? 0 : len[c] - 1));
            for (std::size_t i = 0; i < pile.size(); ++i) col[c][i] = static_cast<std::uint8_t>(pile[i]);
            cardsInPlay += len[c];
            HashColumn(c);
        }
        talonLen = static_cast<int>(t.talon.size());
        for (int i = 0; i < talonLen; ++i) talon[i] = static_cast<std::uint8_t>(t.talon[i]);
        cardsInPlay += talonLen;
        waste = t.waste;
        HashTalon();
    }

    bool FitsFoundation(int c) const { return found[SuitOf(c)] == RankOf(c) - 1; }

    // A card that no later move can need on the table: the foundations of the
    // other colour already hold the cards that could be laid on it.
    bool SafeToFoundation(int c) const { return FitsFoundation(c) && NotNeededOnTable(c); }

    bool NotNeededOnTable(int c) const {
        const int r = RankOf(c);
        if (r <= 2) return true;
        const int o1 = Red(c) ? 0 : 1, o2 = Red(c) ? 2 : 3;
        return found[o1] >= r - 1 && found[o2] >= r - 1;
    }

    bool TurnTop(int c) {
        if (len[c] > 0 && down[c] == len[c]) {
            --down[c];
            return true;
        }
        return false;
    }

    void Apply(const SearchMove& m) {
        Applied h{m.kind, m.a, m.b, m.n, 0, static_cast<std::uint8_t>(waste), false, 0, colHash[m.b]};
        h.hashA = (m.kind == kTalonFoundation || m.kind == kTalonColumn) ? talonHash : colHash[m.a];
        switch (m.kind) {
            case kColumnFoundation: {
                const std::uint8_t x = col[m.a][--len[m.a]];
                h.card = x;
                ++found[SuitOf(x)];
                ++foundTotal;
                h.turned = TurnTop(m.a);
                HashColumn(m.a);
                break;
            }
            case kColumnColumn: {
                std::memcpy(&col[m.b][len[m.b]], &col[m.a][len[m.a] - m.n], m.n);
                len[m.b] = static_cast<std::uint8_t>(len[m.b] + m.n);
                len[m.a] = static_cast<std::uint8_t>(len[m.a] - m.n);
                h.turned = TurnTop(m.a);
                HashColumn(m.a);
                HashColumn(m.b);
                break;
            }
            case kTalonFoundation:
            case kTalonColumn: {
                const std::uint8_t x = talon[m.a];
                h.card = x;
                std::memmove(&talon[m.a], &talon[m.a + 1], static_cast<std::size_t>(talonLen - m.a - 1));
                --talonLen;
                waste = m.a;
                HashTalon();
                if (m.kind == kTalonFoundation) {
                    ++found[SuitOf(x)];
                    ++foundTotal;
                } else {
                    col[m.b][len[m.b]++] = x;
                    HashColumn(m.b);
                }
                break;
            }
            case kFoundationColumn: {
                h.card = static_cast<std::uint8_t>(CardOf(m.a, found[m.a]));
                --found[m.a];
                --foundTotal;
                col[m.b][len[m.b]++] = h.card;
                HashColumn(m.b);
                break;
            }
        }
        history.push_back(h);
    }

    void UndoLast() {
        const Applied h = history.back();
        history.pop_back();
        switch (h.kind) {
            case kColumnFoundation:
                if (h.turned) ++down[h.a];
                col[h.a][len[h.a]++] = h.card;
                --found[SuitOf(h.card)];
                --foundTotal;
                colHash[h.a] = h.hashA;
                break;
            case kColumnColumn:
                if (h.turned) ++down[h.a];
                std::memcpy(&col[h.a][len[h.a]], &col[h.b][len[h.b] - h.n], h.n);
                len[h.a] = static_cast<std::uint8_t>(len[h.a] + h.n);
                len[h.b] = static_cast<std::uint8_t>(len[h.b] - h.n);
                colHash[h.a] = h.hashA;
                colHash[h.b] = h.hashB;
                break;
            case kTalonFoundation:
            case kTalonColumn:
                std::memmove(&talon[h.a + 1], &talon[h.a], static_cast<std::size_t>(talonLen - h.a));
                talon[h.a] = h.card;
                ++talonLen;
                waste = h.wasteBefore;
                talonHash = h.hashA;
                if (h.kind == kTalonFoundation) {
                    --found[SuitOf(h.card)];
                    --foundTotal;
                } else {
                    --len[h.b];
                    colHash[h.b] = h.hashB;
                }
                break;
            case kFoundationColumn:
                --len[h.b];
                ++found[h.a];
                ++foundTotal;
                colHash[h.b] = h.hashB;
                break;
        }
    }

    void UndoTo(std::size_t mark) {
        while (history.size() > mark) UndoLast();
    }

    // Plays every card that is safe to the foundation. From the talon only in
    // draw 1, where taking a card out changes no other card's reachability.
    void AutoMoves() {
        bool progress = true;
        while (progress) {
            progress = false;
            for (int c = 0; c < kColumns; ++c) {
                while (len[c] > 0 && down[c] < len[c] && SafeToFoundation(col[c][len[c] - 1])) {
                    Apply({kColumnFoundation, static_cast<std::uint8_t>(c), 0, 1, 0});
                    progress = true;
                }
            }
            if (!draw3) {
                for (int i = 0; i < talonLen; ++i) {
                    if (SafeToFoundation(talon[i])) {
                        Apply({kTalonFoundation, static_cast<std::uint8_t>(i), 0, 1, 0});
                        progress = true;
                        break;
                    }
                }
            }
        }
    }

    // The columns that take card x, in column order: those whose top card is one
    // rank higher and of the other colour, or for a king the first empty column.
    static int ColumnsTaking(int x, const std::int8_t* topAt, int firstEmpty, int* out) {
        int n = 0;
        if (RankOf(x) == kRanks) {
            if (firstEmpty >= 0) out[n++] = firstEmpty;
            return n;
        }
        const int s1 = Red(x) ? 0 : 1, s2 = s1 + 2;
        const int c1 = topAt[CardOf(s1, RankOf(x) + 1)];
        const int c2 = topAt[CardOf(s2, RankOf(x) + 1)];
        if (c1 >= 0) out[n++] = c1;
        if (c2 >= 0) out[n++] = c2;
        if (n == 2 && out[0] > out[1]) std::swap(out[0], out[1]);
        return n;
    }

    int Generate(SearchMove* out) const {
        int n = 0;
        auto push = [&](Kind kind, int a, int b, int cards, int score) {
            if (n < kMaxMoves)
                out[n++] = {kind, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                            static_cast<std::uint8_t>(cards), score};
        };
        int firstEmpty = -1;
        std::int8_t topAt[kCards];  // the column whose face-up top card this is, or -1
        std::memset(topAt, -1, sizeof topAt);
        for (int c = kColumns - 1; c >= 0; --c) {
            if (len[c] == 0) firstEmpty = c;
            else if (down[c] < len[c]) topAt[col[c][len[c] - 1]] = static_cast<std::int8_t>(c);
        }

        for (int a = 0; a < kColumns; ++a) {
            if (len[a] == 0 || down[a] >= len[a]) continue;
            const int top = col[a][len[a] - 1];
            if (FitsFoundation(top)) push(kColumnFoundation, a, 0, 1, 1000 + (len[a] - 1 == down[a] ? 60 : 0));
            for (int i = down[a]; i < len[a]; ++i) {
                const int x = col[a][i];
                const int cards = len[a] - i;
                int score;
                if (i == down[a]) score = down[a] > 0 ? 700 + 10 * down[a] : 200;
                else score = FitsFoundation(col[a][i - 1]) ? 650 : 20;
                int targets[3];
                const int t = ColumnsTaking(x, topAt, firstEmpty, targets);
                for (int k = 0; k < t; ++k) {
                    // A king already at the bottom of its column gains nothing from moving.
                    if (targets[k] == a || (len[targets[k]] == 0 && i == 0)) continue;
                    push(kColumnColumn, a, targets[k], cards, score);
                }
            }
        }

        const std::uint64_t mask = ReachableTalon(draw3, waste, talonLen);
        for (int i = 0; i < talonLen; ++i) {
            if (!((mask >> i) & 1u)) continue;
            const int x = talon[i];
            // Fewer draws first: cards just above the waste cost nothing to reach.
            const int clicks = i >= waste ? i - waste : talonLen - waste + i;
            if (FitsFoundation(x)) push(kTalonFoundation, i, 0, 1, 900 - clicks);
            int targets[3];
            const int t = ColumnsTaking(x, topAt, firstEmpty, targets);
            for (int k = 0; k < t; ++k) push(kTalonColumn, i, targets[k], 1, 400 - clicks);
        }

        // Foundation cards back to the table (not those the auto-moves would return at once).
        for (int s = 0; s < kSuits; ++s) {
            const int r = found[s];
            if (r < 2 || r == kRanks) continue;
            const int x = CardOf(s, r);
            if (NotNeededOnTable(x)) continue;
            int targets[3];
            const int t = ColumnsTaking(x, topAt, -1, targets);
            for (int k = 0; k < t; ++k) push(kFoundationColumn, s, targets[k], 1, 10);
        }

        // Highest score first; ties keep generation order.
        std::stable_sort(out, out + n, [](const SearchMove& l, const SearchMove& r) { return l.score > r.score; });
        return n;
    }

    bool Dfs(int depth) {
        if (foundTotal == cardsInPlay) return true;
        if (depth >= kMaxDepth) {
            truncated = true;
            return false;
        }
        const std::size_t base = arenaTop;
        if (arena.size() < base + kMaxMoves) arena.resize(base + kMaxMoves);
        const int count = Generate(&arena[base]);
        arenaTop = base + static_cast<std::size_t>(count);
        for (int k = 0; k < count; ++k) {
            const SearchMove m = arena[base + static_cast<std::size_t>(k)];
            const std::size_t mark = history.size();
            Apply(m);
            AutoMoves();
            if (seen.Insert(Key())) {
                if (++nodes > budget) incomplete = true;
                else if (Dfs(depth + 1)) return true;
            }
            UndoTo(mark);
            if (incomplete) break;
        }
        arenaTop = base;
        return false;
    }
};

}  // namespace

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
    if (!Valid(table)) return {};
    auto s = std::make_unique<Search>();
    s->Load(table, nodeBudget);
    s->AutoMoves();
    s->seen.Insert(s->Key());
    s->nodes = 1;
    Result result;
    if (s->Dfs(0)) {
        result.verdict = Verdict::Winnable;
        if (line) {
            // The search leaves its winning line applied.
            line->clear();
            for (const Applied& h : s->history) {
                Step step;
                switch (h.kind) {
                    case kColumnFoundation: step.kind = Step::Kind::ColumnToFoundation; break;
                    case kTalonFoundation: step.kind = Step::Kind::TalonToFoundation; break;
                    case kTalonColumn: step.kind = Step::Kind::TalonToColumn; break;
                    case kColumnColumn: step.kind = Step::Kind::ColumnToColumn; break;
                    case kFoundationColumn: step.kind = Step::Kind::FoundationToColumn; break;
                }
                step.from = h.a;
                step.to = h.b;
                step.count = h.n;
                line->push_back(step);
            }
        }
    } else result.verdict = s->incomplete || s->truncated ? Verdict::Unknown : Verdict::NotWinnable;
    result.nodes = s->nodes;
    return result;
}

std::optional<std::vector<int>> TableSolver::AutoCompleteOrder(const Table& table) {
    if (!Valid(table)) return std::nullopt;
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
        for (int s = 0; s < kSuits; ++s) next[s] = s;
        std::stable_sort(next, next + kSuits, [&](int a, int b) { return found[a] < found[b]; });
        bool played = false;
        for (int suit : next) {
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
                if (it != talon.end() &&
                    ((ReachableTalon(table.draw3, waste, static_cast<int>(talon.size())) >> i) & 1u)) {
                    talon.erase(it);
                    waste = i;
                    played = true;
                }
            }
            if (played) {
                found[suit] += 1;
                order.push_back(card);
                break;
            }
        }
        if (!played) return std::nullopt;
    }
    return order;
}

const char* TableSolver::VerdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable: return "winnable";
        case Verdict::NotWinnable: return "not winnable";
        case Verdict::Unknown: return "unknown";
    }
    return "?";
}

}  // namespace SolitaireMarlune
