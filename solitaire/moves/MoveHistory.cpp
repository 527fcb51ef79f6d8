/*
 * Keeps the deal's moves as a stack whose records carry their own score. Add completes the score
 * before it stores the move, Pop hands back that same record, and the JSON pair carries the whole
 * list through text and back.
 */
#include "solitaire/moves/MoveHistory.h"

#include "data/GameEvent.h"
#include "data/codec/RecordJson.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/cards/PileIndex.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::GameEvent;

// The move is taken by value, so the added score lands in the stored record and not in the
// caller's copy. A move between two foundations gets both amounts.
void MoveHistory::Add(Move move) {
    auto& gm = GameManager::Instance();
    if (PileIndex::IsSite(move.to)) move.score += gm.Move2Site();
    if (PileIndex::IsSite(move.from)) move.score += gm.MoveOutSite();
    engine::Messenger::Broadcast(GameEvent::TapEffectiveCard);
    gm.AddMoves();
    moveList.push_back(move);
}

std::optional<Move> MoveHistory::Pop() {
    if (moveList.empty()) return std::nullopt;
    GameManager::Instance().AddMoves();
    Move m = moveList.back();
    moveList.pop_back();
    return m;
}

std::string MoveHistory::ToJsonString() const { return RecordJson::Write(moveList, JsonForm::TypedConverter); }

bool MoveHistory::FromJsonString(const std::string& data) {
    std::vector<Move> parsed;
    std::string error;
    // Reading into a local vector keeps a half-read list away from the real one.
    if (!RecordJson::Read(data, parsed, JsonForm::TypedConverter, error)) {
        engine::Log::Error("MoveHistory: unreadable move list: ", error);
        return false;
    }
    moveList = std::move(parsed);
    return true;
}

}  // namespace SolitaireMarlune
