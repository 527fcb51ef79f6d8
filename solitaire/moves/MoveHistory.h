// The moves of the deal in play, oldest first. Adding a move scores it (cards
// onto or off a foundation) and counts it; taking one back for undo counts too.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/singleton/Singleton.h"
#include "solitaire/moves/Move.h"

namespace SolitaireMarlune {

class MoveHistory : public engine::Singleton<MoveHistory> {
public:
    static constexpr const char* saveDataName = "MoveHistory";

    void Add(Move move);
    // The last move, removed; nothing when the history is empty.
    std::optional<Move> Pop();
    const std::vector<Move>& Get() const { return moveList; }
    int Count() const { return static_cast<int>(moveList.size()); }
    void Clear() { moveList.clear(); }

    std::string ToJsonString() const;
    // Replaces the list; unreadable text is logged and leaves the list unchanged.
    bool FromJsonString(const std::string& data);

private:
    std::vector<Move> moveList;
};

}  // namespace SolitaireMarlune
