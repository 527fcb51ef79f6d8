#pragma once

#include "klondike/Deal.h"
#include "klondike/Move.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace klondike {

// The card table under the game's rules, kept deliberately simple so that it
// checks the solver's move lists independently of the solver's own state.
class Table {
public:
    Table(const Deal& deal, DrawMode mode);

    // Applies one move; on an illegal move returns why and leaves the table unchanged.
    std::optional<std::string> apply(const Move& move);

    // Four kings on the foundations.
    bool won() const;

    int faceDownCount() const;

private:
    struct Column {
        Pile cards;
        int faceDown = 0;
    };

    bool foundationAccepts(int pile, Card card) const;
    bool columnAccepts(int column, Card card) const;
    void turnTop(int column);

    DrawMode mode_;
    std::array<Pile, 4> foundations_;
    std::array<Column, kColumns> columns_;
    Pile stock_;  // element 0 is drawn next
    Pile waste_;  // last element is the top card
};

struct ReplayReport {
    bool won = false;
    int failedMove = -1;  // index of the first illegal move, or -1
    std::string error;
};

ReplayReport replay(const Deal& deal, DrawMode mode, const std::vector<Move>& moves);

}  // namespace klondike
