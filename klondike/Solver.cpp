/*
 * Decides by depth-first search whether a position can be won, and records the winning line. A
 * solve loads the position into one Search object that is changed in place: apply makes a move and
 * pushes an undo record, autoMoves adds the foundation plays that cost nothing, and undoTo takes
 * both back when a branch fails. Positions are compared by a 64-bit key, so one already met is not
 * expanded again. A win leaves the history intact for the writers to read. Running out of budget
 * or depth gives an unknown verdict, not a negative one.
 */
#include "klondike/Solver.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace klondike {

const char* verdictName(Verdict verdict) {
    switch (verdict) {
        case Verdict::Winnable: return "winnable";
        case Verdict::NotWinnable: return "not winnable";
        case Verdict::Unknown: return "unknown";
    }
    return "?";
}

namespace {

// One column has room for the whole pack, so appending cards needs no bounds check while each card
// is in play once.
constexpr int kMaxColumn = kCards;
// Limits the recursion of dfs. A line cut here sets truncated, which rules out a negative verdict.
constexpr int kMaxDepth = 1500;
// Bound on the moves of one position: 45 talon cards x 4 targets + 7 columns x
// 13 run starts x 3 targets + 7 + 8 stays below this.
constexpr int kMaxMoves = 640;

// Search moves. Talon moves name the talon index of the card played; the draws
// and recycles needed to bring it to the waste top are added when the solution
// is written out.
enum Kind : std::uint8_t { kColumnFoundation, kTalonFoundation, kTalonColumn, kColumnColumn, kFoundationColumn };

// The meaning of a depends on the kind: a source column, a talon index, or a suit for
// kFoundationColumn. b is the target column and stays 0 for plays to the foundation; n is the
// number of cards moved.
struct SearchMove {
    std::uint8_t kind, a, b, n;
    int score;
};

// Undo record of one move. It holds what cannot be worked out from the position after the move, so
// undoLast can restore the position without hashing anything again.
struct Applied {
    std::uint8_t kind, a, b, n;
    std::uint8_t card;
    std::uint8_t wasteBefore;
    bool turned;          // a face-down card was turned up by this move
    std::uint64_t hashA;  // hash of the source (column a, or the talon) before the move
    std::uint64_t hashB;  // hash of the target column b before the move
};

// Each step can be inverted, so different inputs give different outputs, while a small change in
// the input spreads over all the bits.
inline std::uint64_t mix(std::uint64_t z) {
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// Open-addressing set of 64-bit position keys; grows as it fills.
class PositionSet {
public:
    // Must run before the first insert, which needs a table whose size is a power of two and not
    // zero.
    void reset() {
        slots_.assign(kInitial, 0);
        count_ = 0;
    }

    // True when the key was not in the set.
    bool insert(std::uint64_t key) {
        // Zero marks a free slot, so a key of 0 is stored as 1.
        if (key == 0) key = 1;
        // Keeps the table at most half full, so a probe always ends at a free slot. With 16384
        // slots, 8192 keys fit; the next insert finds 8193 * 2 > 16384 and doubles the table
        // first.
        if ((count_ + 1) * 2 > slots_.size()) grow();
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
    static constexpr std::size_t kInitial = 1u << 14;

    void grow() {
        std::vector<std::uint64_t> old(slots_.size() * 2, 0);
        old.swap(slots_);
        const std::size_t mask = slots_.size() - 1;
        // The index mask has changed, so every key is placed afresh. The keys are known to differ,
        // so looking for a free slot is enough, and count_ stays as it was.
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

}  // namespace

// Bit i of the result is set when talon[i] can be brought to the waste top, that is, when some
// sequence of draws and recycles makes the waste i + 1 cards long. clicks, if given, receives the
// number of draws and recycles needed for each set bit; entries of clear bits are not written.
std::uint64_t reachableTalon(DrawMode draw, int waste, int talonLen, std::uint8_t* clicks) {
    std::uint64_t mask = 0;
    auto add = [&](int p, int c) {
        // The first arrival wins. Click counts only rise during the walk, so it is also the
        // cheapest. An empty waste has no top card and is skipped.
        if (p < 1 || ((mask >> (p - 1)) & 1u)) return;
        mask |= 1ull << (p - 1);
        if (clicks) clicks[p - 1] = static_cast<std::uint8_t>(std::min(c, 255));
    };
    if (draw == DrawMode::One) {
        // A waste size below the present one needs the rest of the stock drawn, one recycle, then
        // p draws. With waste 5 of 24 cards, p = 3 costs 19 + 1 + 3 = 23 clicks.
        for (int p = 1; p <= talonLen; ++p) add(p, p >= waste ? p - waste : (talonLen - waste) + 1 + p);
        return mask;
    }
    // Draw-3 walks the rest of this pass, then one full pass after a recycle. With waste 4 of 10
    // cards, the first pass stops at sizes 4, 7 and 10 after 0, 1 and 2 clicks; the recycle is
    // click 3, and sizes 3, 6 and 9 follow at 4, 5 and 6.
    int p = waste, c = 0;
    add(p, 0);
    while (p < talonLen) {
        p = std::min(p + 3, talonLen);
        add(p, ++c);
    }
    ++c;
    p = 0;
    while (p < talonLen) {
        p = std::min(p + 3, talonLen);
        add(p, ++c);
    }
    return mask;
}

Position positionOf(const Deal& deal) {
    Position p;
    for (int c = 0; c < kColumns; ++c) {
        p.columns[c] = deal.columns[c];
        // All but the last card of a column start face down.
        p.faceDown[c] = deal.columns[c].empty() ? 0 : static_cast<int>(deal.columns[c].size()) - 1;
    }
    p.talon = deal.stock;
    return p;
}

bool validPosition(const Position& position) {
    bool seen[kCards] = {};
    // Claims a card code and fails if it is out of range or already claimed. The foundations go
    // first, so a card on a foundation that also lies in a column or the talon is refused. The
    // total is not checked: a position with fewer than 52 cards can pass.
    auto once = [&](int code) {
        if (code < 0 || code >= kCards || seen[code]) return false;
        seen[code] = true;
        return true;
    };
    for (int s = 0; s < kSuits; ++s) {
        if (position.foundation[s] < 0 || position.foundation[s] > kRanks) return false;
        // The result can be ignored, as these cards differ in suit or rank and nothing was claimed
        // before them.
        for (int r = 1; r <= position.foundation[s]; ++r) once(Card(static_cast<Suit>(s), r).code());
    }
    for (int c = 0; c < kColumns; ++c) {
        const int n = static_cast<int>(position.columns[c].size());
        if (position.faceDown[c] < 0 || position.faceDown[c] > n) return false;
        for (Card x : position.columns[c])
            if (!once(x.code())) return false;
    }
    for (Card x : position.talon)
        if (!once(x.code())) return false;
    return position.waste >= 0 && position.waste <= static_cast<int>(position.talon.size());
}

// The one mutable position of the search, with its hashes and undo history. colHash and talonHash
// must match the cards whenever key is called, so code that changes a column or the talon has to
// update the hash as well.
struct Solver::Search {
    DrawMode draw = DrawMode::One;
    int drawN = 1;
    std::uint64_t budget = 0;
    std::uint64_t nodes = 0;
    bool incomplete = false;  // the budget ran out: the search stopped
    bool truncated = false;   // a line was cut at the depth limit: not every move was tried

    // Cards per suit on the foundations, which is also the rank of the top card; 0 means none.
    std::uint8_t found[kSuits] = {};
    int foundTotal = 0;
    int cardsInPlay = 0;  // the position is won when all of these are on the foundations
    std::uint8_t len[kColumns] = {};
    // Cards 0 to down - 1 of a column are face down. Between moves a non-empty column has down <
    // len, so its top card is face up.
    std::uint8_t down[kColumns] = {};
    std::uint8_t col[kColumns][kMaxColumn] = {};
    std::uint64_t colHash[kColumns] = {};
    std::uint8_t talon[kCards] = {};
    int talonLen = 0;
    int waste = 0;  // cards of the talon in the waste: talon[0..waste) is the waste, talon[waste] the stock top
    std::uint64_t talonHash = 0;

    int startTalonLen = 0;
    std::vector<Applied> history;
    std::vector<SearchMove> arena;  // move lists of the open positions, one slice per depth
    std::size_t arenaTop = 0;
    PositionSet seen;

    static Card card(std::uint8_t code) { return Card::fromCode(code); }

    // ---- hashing -------------------------------------------------------
    void hashColumn(int c) {
        if (len[c] == 0) {
            colHash[c] = 0;
            return;
        }
        // The face-down count goes into the hash, so the same cards with a different number turned
        // up give a different position.
        std::uint64_t h = 0xCBF29CE484222325ull ^ (static_cast<std::uint64_t>(down[c]) << 40);
        for (int i = 0; i < len[c]; ++i) h = (h ^ (col[c][i] + 1u)) * 0x100000001B3ull;
        colHash[c] = mix(h);
    }

    int canonicalWaste() const {
        if (draw == DrawMode::One) return 0;  // every talon card is reachable from any position
        // In draw-3 a waste size that is a multiple of 3, or a fully drawn stock, reaches the same
        // cards as a fresh pass, so these all count as 0. With 10 talon cards, waste 6 maps to 0,
        // but waste 4 stays 4 because it can also reach sizes 4 and 7.
        if (waste % 3 == 0 || waste == talonLen) return 0;
        return waste;
    }

    void hashTalon() {
        std::uint64_t h = 0x84222325CBF29CE4ull;
        for (int i = 0; i < talonLen; ++i) h = (h ^ (talon[i] + 1u)) * 0x100000001B3ull;
        talonHash = mix(h ^ 0x5bd1e995u);
    }

    std::uint64_t key() const {
        // The foundations need no part in the key: the set of cards is fixed during a search, so
        // whatever is in neither the columns nor the talon lies there.
        std::uint64_t k = mix(talonHash + static_cast<std::uint64_t>(canonicalWaste()) * 0x9E3779B97F4A7C15ull);
        // A sum does not depend on order, so positions that differ only in which column holds
        // which pile share one key.
        for (int c = 0; c < kColumns; ++c) k += colHash[c];
        return k;
    }

    // ---- set-up --------------------------------------------------------
    void load(const Position& position, const SolverOptions& options) {
        draw = options.draw;
        drawN = drawCount(options.draw);
        budget = options.nodeBudget;
        nodes = 0;
        incomplete = false;
        truncated = false;
        foundTotal = 0;
        for (int s = 0; s < kSuits; ++s) {
            found[s] = static_cast<std::uint8_t>(position.foundation[s]);
            foundTotal += found[s];
        }
        cardsInPlay = foundTotal;
        for (int c = 0; c < kColumns; ++c) {
            const auto& pile = position.columns[c];
            len[c] = static_cast<std::uint8_t>(pile.size());
            // A position may give every card of a column as face down; the limit keeps the top
            // card face up, as the search expects.
            down[c] = static_cast<std::uint8_t>(pile.empty() ? 0 : std::min<int>(position.faceDown[c], len[c] - 1));
            for (std::size_t i = 0; i < pile.size(); ++i) col[c][i] = static_cast<std::uint8_t>(pile[i].code());
            cardsInPlay += len[c];
            hashColumn(c);
        }
        talonLen = static_cast<int>(position.talon.size());
        startTalonLen = talonLen;
        for (int i = 0; i < talonLen; ++i) talon[i] = static_cast<std::uint8_t>(position.talon[i].code());
        cardsInPlay += talonLen;
        waste = position.waste;
        hashTalon();
        // A won search leaves its line applied, so the history and the arena mark are cleared here
        // before the object is used again.
        history.clear();
        arenaTop = 0;
        seen.reset();
    }

    // ---- rules -----------------------------------------------------------
    bool fitsFoundation(Card c) const { return found[c.suitIndex()] == c.rank() - 1; }

    // A card that no later move can need on the table: both foundations of the
    // other colour already hold the cards that could be laid on it.
    bool safeToFoundation(Card c) const {
        if (!fitsFoundation(c)) return false;
        const int r = c.rank();
        // An ace or a two is never worth keeping back: only an ace could be laid on a two, and an
        // ace can go up itself.
        if (r <= 2) return true;
        // Suit indexes 0 and 2 are black, 1 and 3 red. A red six is played only once both black
        // foundations have reached the five.
        const int o1 = c.red() ? 0 : 1, o2 = c.red() ? 2 : 3;
        return found[o1] >= r - 1 && found[o2] >= r - 1;
    }

    bool columnTakes(int c, Card x) const {
        if (len[c] == 0) return x.rank() == kRanks;
        return card(col[c][len[c] - 1]).accepts(x);
    }

    // ---- making and unmaking moves ---------------------------------------
    bool turnTop(int c) {
        // True when the last face-up card has just left and a face-down card is now on top. The
        // result is kept in the undo record, since the counts alone do not show afterwards that a
        // card was turned.
        if (len[c] > 0 && down[c] == len[c]) {
            --down[c];
            return true;
        }
        return false;
    }

    void apply(const SearchMove& m) {
        // Filled before anything changes, so that waste and the hashes are those from before the
        // move.
        Applied h{m.kind, m.a, m.b, m.n, 0, static_cast<std::uint8_t>(waste), false, 0, colHash[m.b]};
        // For talon moves a is a talon index, which can lie beyond the seven columns, so it must
        // not index colHash.
        h.hashA = (m.kind == kTalonFoundation || m.kind == kTalonColumn) ? talonHash : colHash[m.a];
        switch (m.kind) {
            case kColumnFoundation: {
                const std::uint8_t x = col[m.a][--len[m.a]];
                h.card = x;
                ++found[card(x).suitIndex()];
                ++foundTotal;
                h.turned = turnTop(m.a);
                hashColumn(m.a);
                break;
            }
            case kColumnColumn: {
                // Copies before the lengths change, as both offsets use the old ones. Source and
                // target must be different columns; generate skips a move onto its own column.
                std::memcpy(&col[m.b][len[m.b]], &col[m.a][len[m.a] - m.n], m.n);
                len[m.b] = static_cast<std::uint8_t>(len[m.b] + m.n);
                len[m.a] = static_cast<std::uint8_t>(len[m.a] - m.n);
                h.turned = turnTop(m.a);
                hashColumn(m.a);
                hashColumn(m.b);
                break;
            }
            case kTalonFoundation:
            case kTalonColumn: {
                const std::uint8_t x = talon[m.a];
                h.card = x;
                std::memmove(&talon[m.a], &talon[m.a + 1], static_cast<std::size_t>(talonLen - m.a - 1));
                --talonLen;
                // The card was on top of the waste when played, so the cards before it remain:
                // playing talon[4] leaves a waste of 4. The draws that led there are not stored.
                waste = m.a;
                hashTalon();
                if (m.kind == kTalonFoundation) {
                    ++found[card(x).suitIndex()];
                    ++foundTotal;
                } else {
                    col[m.b][len[m.b]++] = x;
                    hashColumn(m.b);
                }
                break;
            }
            case kFoundationColumn: {
                // Built before the count drops, because found[m.a] is the rank of the card on top.
                const Card x(static_cast<Suit>(m.a), found[m.a]);
                h.card = static_cast<std::uint8_t>(x.code());
                --found[m.a];
                --foundTotal;
                col[m.b][len[m.b]++] = h.card;
                hashColumn(m.b);
                break;
            }
        }
        history.push_back(h);
    }

    void undoLast() {
        // Undoes the newest move only. The records hold no full copy of the position, so moves
        // must be taken back in reverse order.
        const Applied h = history.back();
        history.pop_back();
        switch (h.kind) {
            case kColumnFoundation:
                // The card turned up by the move goes face down again before the moved card
                // returns on top of it.
                if (h.turned) ++down[h.a];
                col[h.a][len[h.a]++] = h.card;
                --found[card(h.card).suitIndex()];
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
                // Opens a gap at the old index; talonLen is still the shorter length. With 9 cards
                // left and index 4, the 5 cards from 4 to 8 shift up by one.
                std::memmove(&talon[h.a + 1], &talon[h.a], static_cast<std::size_t>(talonLen - h.a));
                talon[h.a] = h.card;
                ++talonLen;
                waste = h.wasteBefore;
                talonHash = h.hashA;
                if (h.kind == kTalonFoundation) {
                    --found[card(h.card).suitIndex()];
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

    // mark is the history size from before a move, so this also removes the automatic plays that
    // followed the move.
    void undoTo(std::size_t mark) {
        while (history.size() > mark) undoLast();
    }

    // Plays every card that is safe to the foundation. From the talon only in
    // draw-1, where taking a card out changes no other card's reachability.
    void autoMoves() {
        // One play can make another card playable, so passes repeat until one changes nothing. The
        // loop ends because each play adds a card to the foundations.
        bool progress = true;
        while (progress) {
            progress = false;
            for (int c = 0; c < kColumns; ++c) {
                while (len[c] > 0 && safeToFoundation(card(col[c][len[c] - 1]))) {
                    apply({kColumnFoundation, static_cast<std::uint8_t>(c), 0, 1, 0});
                    progress = true;
                }
            }
            if (draw == DrawMode::One) {
                for (int i = 0; i < talonLen; ++i) {
                    if (safeToFoundation(card(talon[i]))) {
                        apply({kTalonFoundation, static_cast<std::uint8_t>(i), 0, 1, 0});
                        progress = true;
                        // The talon has shifted, so the scan stops here and the next pass starts
                        // again with the columns.
                        break;
                    }
                }
            }
        }
    }

    // ---- move generation ---------------------------------------------------
    int generate(SearchMove* out) const {
        // Writes the moves of the current position to out, best score first, and returns their
        // number. out needs room for kMaxMoves entries. The scores only set the order in which
        // moves are tried.
        int n = 0;
        auto push = [&](Kind kind, int a, int b, int cards, int score) {
            if (n < kMaxMoves)
                out[n++] = {kind, static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                            static_cast<std::uint8_t>(cards), score};
        };
        int firstEmpty = -1;
        std::int8_t topAt[kCards];  // column whose top card this is, or -1
        std::memset(topAt, -1, sizeof topAt);
        // Runs from right to left so that firstEmpty ends as the leftmost empty column. One is
        // enough, since empty columns are interchangeable.
        for (int c = kColumns - 1; c >= 0; --c) {
            if (len[c] == 0) firstEmpty = c;
            else topAt[col[c][len[c] - 1]] = static_cast<std::int8_t>(c);
        }

        // Column cards.
        for (int a = 0; a < kColumns; ++a) {
            if (len[a] == 0) continue;
            const Card top = card(col[a][len[a] - 1]);
            // The bonus of 60 applies when this is the only face-up card, so that playing it turns
            // up a card or empties the column.
            if (fitsFoundation(top)) push(kColumnFoundation, a, 0, 1, 1000 + (len[a] - 1 == down[a] ? 60 : 0));
            // Each face-up card can start a run that reaches to the end of the column.
            for (int i = down[a]; i < len[a]; ++i) {
                const Card x = card(col[a][i]);
                const int cards = len[a] - i;
                int score;
                // Moving all the face-up cards scores more the more cards lie hidden below: 3
                // face-down cards give 730. With none hidden the move merely empties the column,
                // for 200.
                if (i == down[a]) score = down[a] > 0 ? 700 + 10 * down[a] : 200;
                else score = fitsFoundation(card(col[a][i - 1])) ? 650 : 20;
                int targets[3];
                const int t = columnsTaking(x, topAt, firstEmpty, targets);
                for (int k = 0; k < t; ++k) {
                    // A king already at the bottom of its column gains nothing from moving.
                    if (targets[k] == a || (len[targets[k]] == 0 && i == 0)) continue;
                    push(kColumnColumn, a, targets[k], cards, score);
                }
            }
        }

        // Talon cards.
        {
            std::uint8_t clicks[kCards];
            // The talon is left alone here: mask says which cards can be played, and the clicks
            // lower their score, so a foundation play 5 clicks away scores 895.
            const std::uint64_t mask = reachableTalon(draw, waste, talonLen, clicks);
            for (int i = 0; i < talonLen; ++i) {
                if (!((mask >> i) & 1u)) continue;
                const Card x = card(talon[i]);
                const int c = clicks[i];
                if (fitsFoundation(x)) push(kTalonFoundation, i, 0, 1, 900 - c);
                int targets[3];
                const int t = columnsTaking(x, topAt, firstEmpty, targets);
                for (int k = 0; k < t; ++k) push(kTalonColumn, i, targets[k], 1, 400 - c);
            }
        }

        // Foundation cards back to the table (not those the auto-moves would return).
        for (int s = 0; s < kSuits; ++s) {
            const int r = found[s];
            // Leaves out empty foundations and aces, and kings, which no card can hold. That is
            // why columnsTaking is given -1 as the empty column below.
            if (r < 2 || r == kRanks) continue;
            const Card x(static_cast<Suit>(s), r);
            if (isSafeOnceBack(x)) continue;
            int targets[3];
            const int t = columnsTaking(x, topAt, -1, targets);
            for (int k = 0; k < t; ++k) push(kFoundationColumn, s, targets[k], 1, 10);
        }

        // Highest score first; ties keep generation order.
        for (int i = 1; i < n; ++i) {
            const SearchMove m = out[i];
            int j = i - 1;
            // The strict comparison stops at equal scores, which keeps ties in order.
            while (j >= 0 && out[j].score < m.score) {
                out[j + 1] = out[j];
                --j;
            }
            out[j + 1] = m;
        }
        return n;
    }

    // The columns that take card x, in column order: those whose top card is one
    // rank higher and of the other colour, or for a king the first empty column.
    static int columnsTaking(Card x, const std::int8_t* topAt, int firstEmpty, int* out) {
        int n = 0;
        // Kings return here, so the rank + 1 below is always a real rank.
        if (x.rank() == kRanks) {
            if (firstEmpty >= 0) out[n++] = firstEmpty;
            return n;
        }
        const int s1 = x.red() ? 0 : 1, s2 = s1 + 2;
        const int c1 = topAt[Card(static_cast<Suit>(s1), x.rank() + 1).code()];
        const int c2 = topAt[Card(static_cast<Suit>(s2), x.rank() + 1).code()];
        if (c1 >= 0) out[n++] = c1;
        if (c2 >= 0) out[n++] = c2;
        if (n == 2 && out[0] > out[1]) std::swap(out[0], out[1]);
        return n;
    }

    // Would the auto-moves send this foundation top straight back up?
    bool isSafeOnceBack(Card x) const {
        // The same test as safeToFoundation without fitsFoundation, which would fail now because
        // the card still lies on its foundation.
        const int r = x.rank();
        if (r <= 2) return true;
        const int o1 = x.red() ? 0 : 1, o2 = x.red() ? 2 : 3;
        return found[o1] >= r - 1 && found[o2] >= r - 1;
    }

    // ---- search ------------------------------------------------------------
    bool dfs(int depth) {
        // Returns true with the winning moves still applied, or false with the position as it was
        // on entry.
        if (foundTotal == cardsInPlay) return true;
        if (depth >= kMaxDepth) {
            // The key of this position is already in seen, so a shorter route to it will not
            // expand it either. The flag carries that gap into the verdict.
            truncated = true;
            return false;
        }
        const std::size_t base = arenaTop;
        // Deeper calls may resize the arena and move its storage, so the loop below uses indexes
        // and copies each move instead of holding a pointer.
        if (arena.size() < base + kMaxMoves) arena.resize(base + kMaxMoves);
        const int count = generate(&arena[base]);
        arenaTop = base + static_cast<std::size_t>(count);
        for (int k = 0; k < count; ++k) {
            const SearchMove m = arena[base + static_cast<std::size_t>(k)];
            const std::size_t mark = history.size();
            apply(m);
            autoMoves();
            // The key is taken after the automatic plays, so lines that differ only in when those
            // were made meet in one position. The set covers the whole search, which also stops
            // cycles such as a card going down from a foundation and up again.
            if (seen.insert(key())) {
                if (++nodes > budget) {
                    incomplete = true;
                } else if (dfs(depth + 1)) {
                    return true;
                }
            }
            undoTo(mark);
            // Once the budget is spent, each level undoes its move and stops, so the whole
            // recursion unwinds.
            if (incomplete) break;
        }
        arenaTop = base;
        return false;
    }

    // The applied search moves as table moves, with the stock clicks they need, from a
    // deal (an empty waste and foundations at the start).
    std::vector<Move> writeOut() const {
        std::vector<Move> out;
        int pileOf[kSuits] = {-1, -1, -1, -1};
        int nextPile = 0;

        auto pile = [&](int suit) {
            // A suit gets the next free pile number when its first card goes up: if suit 2 is
            // played first, it becomes pile 0.
            if (pileOf[suit] < 0) pileOf[suit] = nextPile++;
            return static_cast<std::int8_t>(pileOf[suit]);
        };
        // w and n replay the waste size and talon length, as the history does not record the
        // draws.
        int w = 0, n = startTalonLen;
        for (const Applied& h : history) {
            switch (h.kind) {
                case kColumnFoundation:
                    out.push_back({MoveKind::ColumnToFoundation, static_cast<std::int8_t>(h.a),
                                   pile(card(h.card).suitIndex()), 1});
                    break;
                case kColumnColumn:
                    out.push_back(
                        {MoveKind::ColumnToColumn, static_cast<std::int8_t>(h.a), static_cast<std::int8_t>(h.b), h.n});
                    break;
                case kFoundationColumn:
                    out.push_back({MoveKind::FoundationToColumn, pile(h.a), static_cast<std::int8_t>(h.b), 1});
                    break;
                case kTalonFoundation:
                case kTalonColumn: {
                    const int target = h.a + 1;  // waste size that puts the card on top
                    for (int guard = 0; w != target; ++guard) {
                        // One pass and a recycle are enough for a reachable card. Without the
                        // limit, a size that draw-3 steps over would be chased forever.
                        if (guard > 2 * kCards + 2) throw std::logic_error("talon card out of reach");
                        if (w == n) {
                            out.push_back({MoveKind::Recycle, -1, -1, 0});
                            w = 0;
                        } else {
                            // The last draw of a pass may be short: with 10 cards and w = 9,
                            // draw-3 takes 1.
                            const int k = std::min(drawN, n - w);
                            out.push_back({MoveKind::Draw, -1, -1, static_cast<std::uint8_t>(k)});
                            w += k;
                        }
                    }
                    if (h.kind == kTalonFoundation)
                        out.push_back({MoveKind::WasteToFoundation, -1, pile(card(h.card).suitIndex()), 1});
                    else out.push_back({MoveKind::WasteToColumn, -1, static_cast<std::int8_t>(h.b), 1});
                    w = h.a;
                    --n;
                    break;
                }
            }
        }
        return out;
    }

    // The applied search moves as they are (the search leaves its winning line applied).
    std::vector<LineStep> writeLine() const {
        std::vector<LineStep> out;
        out.reserve(history.size());
        for (const Applied& h : history) {
            LineStep step;
            switch (h.kind) {
                case kColumnFoundation: step.kind = LineStep::Kind::ColumnToFoundation; break;
                case kTalonFoundation: step.kind = LineStep::Kind::TalonToFoundation; break;
                case kTalonColumn: step.kind = LineStep::Kind::TalonToColumn; break;
                case kColumnColumn: step.kind = LineStep::Kind::ColumnToColumn; break;
                case kFoundationColumn: step.kind = LineStep::Kind::FoundationToColumn; break;
            }
            // Copied as stored: from is the talon index at the time of the move for talon plays
            // and the suit for cards coming off a foundation, while to stays 0 for plays to a
            // foundation.
            step.from = h.a;
            step.to = h.b;
            step.count = h.n;
            out.push_back(step);
        }
        return out;
    }
};

Solver::Solver(SolverOptions options) : options_(options), search_(std::make_unique<Search>()) {}

// Defined here because destroying search_ needs the complete Search type.
Solver::~Solver() = default;

Solution Solver::solve(const Deal& deal) {
    if (validate(deal, Layout::Free)) return {};  // not a deal of 52 distinct cards in seven columns
    return run(positionOf(deal), true);
}

Solution Solver::solve(const Position& position) {
    if (!validPosition(position)) return {};
    // No table moves are written, since writeOut starts from an empty waste and empty foundations,
    // and this position may have either filled.
    return run(position, false);
}

Solution Solver::run(const Position& position, bool writeMoves) {
    // All runs of one Solver share this object, so two solves on it must not overlap.
    Search& s = *search_;
    s.load(position, options_);
    // These first plays enter the history too and so become part of the line. They come before the
    // key, as in dfs, so the starting position is recognised if a line returns to it.
    s.autoMoves();
    s.seen.insert(s.key());
    s.nodes = 1;
    Solution result;
    if (s.dfs(0)) {
        result.verdict = Verdict::Winnable;
        if (writeMoves) result.moves = s.writeOut();
        result.line = s.writeLine();
    } else {
        // A negative verdict requires that neither limit was hit during the search.
        result.verdict = s.incomplete || s.truncated ? Verdict::Unknown : Verdict::NotWinnable;
    }
    result.nodes = s.nodes;
    return result;
}

}  // namespace klondike
