/*
 * Reads the live piles and turns them into one suggested move or into a numeric copy of the table.
 * For its first six steps Find relies on MoveRule's tap tests, and for the last two it compares
 * ranks and colours itself. It returns at the first hit, so the order of the steps is also the
 * ranking of the hints, and reordering them changes what a player is shown.
 */
#include "solitaire/moves/SmartMoveSearch.h"

#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardDeck.h"
#include "solitaire/cards/CardDraw.h"
#include "solitaire/cards/CardSite.h"
#include "solitaire/moves/MoveRule.h"
#include "solitaire/cards/PileIndex.h"

namespace SolitaireMarlune {

namespace {

bool OtherColourOneHigher(const CardBase& c, const CardBase& ref) {
    return !c.IsSameColor(ref) && c.rank == ref.rank + 1;
}

// A stack is stored bottom first, so the first face-up card found is the head of the run that
// would move.
CardBase* LowestFaceUp(const CardSlot* column) {
    for (CardBase* c : column->cardStack)
        if (c->flip) return c;
    return nullptr;
}

}  // namespace

// With 7 cards in draw-3 mode the positions are 2, 5 and 6; in draw-1 mode they are 0 to 6. A
// count of zero gives an empty list.
std::vector<int> SmartMoveSearch::RecycleCandidates(int count, bool draw3) {
    std::vector<int> out;
    for (int p = 0; p < count; ++p) {
        if (!draw3 || (p + 1) % 3 == 0 || p == count - 1) out.push_back(p);
    }
    return out;
}

std::optional<SmartMoveSearch::Result> SmartMoveSearch::Find(bool draw3) {
    const MoveRule& rule = MoveRule::Instance();
    const std::vector<CardAnchor*> columns = rule.GetCardAnchor();
    const std::vector<CardSite*> sites = rule.GetCardSites();
    CardDraw* waste = rule.GetCardDraw();
    CardDeck* stock = rule.GetCardDeck();
    // Shared by the steps below and meaningful only right after a test that returned true.
    CardSlot* target = nullptr;

    // 1. Face-up runs over hidden cards; columns without hidden cards are set aside.
    std::vector<CardAnchor*> single, other;
    for (CardAnchor* col : columns) {
        if (col->HaveUnflipCard()) {
            CardList run = col->GetFlippedCards();
            if (!run.empty() && rule.TestSmartMove(run, col, target)) return Result{1, run, target};
        } else {
            (col->Count() == 1 ? single : other).push_back(col);
        }
    }
    // 2. Whole columns, never onto an empty pile.
    for (const auto* list : {&single, &other}) {
        for (CardAnchor* col : *list) {
            // Empty columns have no hidden card, so they end up in `other` and must be skipped
            // before their stack is tested.
            if (col->Count() == 0) continue;
            // MoveRule already refuses to shift a whole column to an empty column, so the count
            // matters for foundations: a lone card bound for an empty one is passed over here and
            // picked up by step 3.
            if (rule.TestSmartMove(col->cardStack, col, target) && target->Count() > 0)
                return Result{2, col->cardStack, target};
        }
    }
    // 3. Column tops onto the foundations.
    for (CardAnchor* col : columns) {
        CardBase* top = col->GetTopCard();
        if (top && rule.TestSmartMoveSite(top, col, target)) return Result{3, {top}, target};
    }
    if (waste && waste->Count() > 0) {
        // 4. The waste's top card.
        CardBase* top = waste->GetTopCard();
        if (rule.TestSmartMove({top}, waste, target)) return Result{4, {top}, target};
        // 5. A waste card that drawing again (after a recycle) brings to the top.
        for (int p : RecycleCandidates(waste->Count(), draw3)) {
            if (!rule.TestSmartMove({waste->cardStack[static_cast<std::size_t>(p)]}, stock, target)) continue;
            // The hint shows what to do now, which is drawing, and not the waste card that will
            // fit later. With no stock card left to draw, the result asks for the recycle instead.
            if (stock && stock->Count() > 0) return Result{5, {stock->GetTopCard()}, waste};
            return Result{5, {}, stock, true};
        }
    }
    // 6. A stock card that drawing would bring up (element 0 is drawn next).
    if (stock && stock->Count() > 0) {
        const int n = stock->Count();
        for (int p = 0; p < n; ++p) {
            // With 8 stock cards in draw-3 mode this accepts positions 2, 5 and 7; the last card
            // counts even when the final draw is short.
            const bool candidate = !draw3 || (p < n - 1 && (p + 1) % 3 == 0) || p == n - 1;
            CardBase* c = stock->cardStack[static_cast<std::size_t>(p)];
            if (candidate && rule.TestSmartMove({c}, stock, target)) return Result{6, {c}, waste};
        }
    }
    // 7. A foundation card back onto a column, so that a run can follow it.
    for (CardSite* site : sites) {
        CardBase* f = site->GetTopCard();
        if (!f) continue;
        CardAnchor* t = nullptr;
        for (CardAnchor* col : columns) {
            CardBase* top = col->GetTopCard();
            // Example: the foundation shows a red six and a column ends in a black seven, so the
            // six could come down there. It is suggested only if another column's face-up run
            // starts with a black five that can then follow. When several columns fit, the last
            // one is kept.
            if (top && OtherColourOneHigher(*top, *f)) t = col;
        }
        if (!t) continue;
        for (CardAnchor* col : columns) {
            CardBase* low = col->Count() > 0 ? LowestFaceUp(col) : nullptr;
            if (low && !low->IsSameColor(*f) && low->rank == f->rank - 1) return Result{7, {f}, t};
        }
    }
    // 8. The cards lying on the next foundation card, moved onto a column.
    for (CardSite* site : sites) {
        CardBase* f = site->GetTopCard();
        if (!f) continue;
        CardAnchor* w = nullptr;
        for (CardAnchor* col : columns) {
            CardBase* top = col->GetTopCard();
            // Example: the foundation shows the five of hearts and the six of hearts lies under a
            // black five. Another open red six can take that black five and what lies on it, which
            // frees the wanted card.
            if (top && top->IsSameColor(*f) && top->rank == f->rank + 1) {
                w = col;
                break;
            }
        }
        if (!w) continue;
        for (CardAnchor* col : columns) {
            CardList run = col->GetFlippedCards();
            for (std::size_t i = 0; i < run.size(); ++i) {
                if (run[i]->suit != f->suit || run[i]->rank != f->rank + 1) continue;
                CardList above(run.begin() + static_cast<std::ptrdiff_t>(i) + 1, run.end());
                // Nothing on top means the wanted card is already open, so there is no run to move
                // away.
                if (!above.empty()) return Result{8, above, w};
            }
        }
    }
    return std::nullopt;
}

TableSolver::Table SmartMoveSearch::Capture(bool draw3) {
    const MoveRule& rule = MoveRule::Instance();
    TableSolver::Table t;
    t.draw3 = draw3;
    // Suit 2 and rank 5 give 2 * 13 + 5 - 1 = 30, the numbering TableSolver::Table expects.
    auto code = [](const CardBase* c) { return static_cast<int>(c->suit) * 13 + c->rank - 1; };
    constexpr int kRefused = 99;  // a value the solver's check refuses
    bool seenSuit[4] = {};
    for (CardSite* site : rule.GetCardSites()) {
        if (site->cardStack.empty()) continue;
        const int suit = static_cast<int>(site->cardStack.front()->suit);
        // The table has one number per suit, so a second foundation pile of the same suit is
        // treated like one out of order. In a proper pile, element i has rank i + 1 and the suit
        // of the bottom card.
        bool inOrder = !seenSuit[suit];
        for (std::size_t i = 0; i < site->cardStack.size(); ++i) {
            const CardBase* c = site->cardStack[i];
            if (static_cast<int>(c->suit) != suit || c->rank != static_cast<int>(i) + 1) inOrder = false;
        }
        seenSuit[suit] = true;
        t.foundation[static_cast<std::size_t>(suit)] = inOrder ? site->Count() : kRefused;
    }
    const std::vector<CardAnchor*> columns = rule.GetCardAnchor();
    for (std::size_t i = 0; i < columns.size() && i < PileIndex::anchorCount; ++i) {
        int down = 0;
        bool faceUpSeen = false;
        for (const CardBase* c : columns[i]->cardStack) {
            t.columns[i].push_back(code(c));
            // Down, down, up gives 2. A face-down card after a face-up one gives -1, which marks
            // the column as impossible.
            if (c->flip) faceUpSeen = true;
            else if (faceUpSeen) down = -1;
            else if (down >= 0) ++down;
        }
        t.faceDown[i] = down;
    }
    if (CardDraw* waste = rule.GetCardDraw())
        for (const CardBase* c : waste->cardStack) t.talon.push_back(code(c));
    // Must be taken between the two loops, while the talon holds the waste cards alone.
    t.waste = static_cast<int>(t.talon.size());
    if (CardDeck* stock = rule.GetCardDeck())
        for (const CardBase* c : stock->cardStack) t.talon.push_back(code(c));
    return t;
}

bool SmartMoveSearch::HaveNextMove(bool draw3) {
    // Any stock card counts as a move, so the search runs only once the stock is empty. A recycle
    // found by step 5 then still counts as a move left.
    CardDeck* stock = MoveRule::Instance().GetCardDeck();
    if (stock && stock->Count() > 0) return true;
    return Find(draw3).has_value();
}

}  // namespace SolitaireMarlune
