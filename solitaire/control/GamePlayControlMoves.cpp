/*
 * Takes back the latest move: it is popped from the history, its score is withdrawn, and the slot
 * the cards went to carries out the reversal. When the history is empty the player gets a prop
 * back and a tip instead.
 */
#include "solitaire/control/GamePlayControl.h"

#include <algorithm>
#include <cstdio>

#include "data/CommonEvent.h"
#include "data/GameEvent.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "framework/ScheduleManager.h"
#include "framework/helpers/Utils.h"
#include "data/records/DataStatistics.h"
#include "data/codec/CorruptRecord.h"
#include "data/records/DataStorage.h"
#include "data/EventDefine.h"
#include "data/codec/RecordJson.h"
#include "engine/input/Input.h"
#include "engine/prefs/PlayerPrefs.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "solitaire/cards/DealCardsAni.h"
#include "solitaire/control/GameReason.h"
#include "solitaire/moves/SmartMoveSearch.h"
#include "solitaire/selection/SolvableData.h"
#include "solitaire/control/TotalStats.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "services/TAEvent.h"
#include "engine/routine/Background.h"
#include "solitaire/cards/CardComponents.h"
#include "solitaire/cards/CardAnchor.h"
#include "solitaire/cards/CardBase.h"
#include "solitaire/cards/CardSlot.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/moves/MoveHistory.h"
#include "solitaire/moves/MoveRule.h"

namespace SolitaireMarlune {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;

// ---------------------------------------------------------------------------
// Undo

void GamePlayControl::UndoMove() {
    // Nothing may be popped during auto-play or after a win, so this comes before the history is
    // touched.
    if (autoPlaying || isWin) return;
    auto move = MoveHistory::Instance().Pop();
    auto& gm = GameManager::Instance();
    if (!move) {
        // With infinite props there is nothing to give back, so only the tip appears.
        if (!gm.InfiniteProps()) {
            gm.AddUndoProp(1, "coin");
            engine::Messenger::Broadcast(GameEvent::UpdatePropUI);
        }
        Helper::ShowTipsPopup("No moves to undo", false);
        return;
    }
    // Forgets the last hint, so that asking for the same one after an undo is not refunded as a
    // repeat.
    hintFrom = nullptr;
    hintTo = nullptr;
    engine::Messenger::Broadcast(GameEvent::DoUndoMove);
    engine::AudioManager::Get().PlaySound("RecallCard");
    // The undo starts at the move's destination, since that is where the cards lie now.
    CardSlot* target = MoveRule::Instance().Slot(move->to);
    if (!target) return;
    if (move->score != 0) {
        gm.MinusScore(move->score);
        // Shown before the reversal, while the moved card is still on top of this slot. A move
        // that scored 10 shows -10.
        if (CardBase* top = target->GetTopCard()) top->ShowScore(-move->score);
    }
    target->ReverseMove(*move);
}

}  // namespace SolitaireMarlune
