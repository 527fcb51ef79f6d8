// Helper's fly-icon queue: rewards reach their counters one flight at a time. A panel
// wraps each reward request in a FlyIconMsg, appends the messages in order and runs the
// head's Action; the head's flight calls FinishFlyIconAction when it is done (coins a
// little before their last icons land), which removes the head and starts the next.
// When the last one is finished the queue sends "FlyIconFinished" and hands the screen
// over to the pop-up queue (HelperPopWnd.h): it opens the main list's head after 0.6 s,
// or sends "PopUIFinished" when no pop-up is queued.
//
// Each message carries a ticket. A flight takes the ticket of the head when it starts
// (CurrentFlyIconTicket) and hands it back when it finishes, so that a late finish from
// a flight whose message was dropped (the shop and the result screen empty the queue)
// never removes another flight's message.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>

#include "data/ItemGetAnimInfo.h"

namespace Helper {

using FlyIconTicket = std::uint64_t;
// Finishes whatever message is at the head (for callers that hold no ticket).
inline constexpr FlyIconTicket kAnyFlyIcon = 0;

// An entry of the fly-icon queue: its Action starts the flight of `info`.
struct FlyIconMsg {
    explicit FlyIconMsg(const ItemGetAnimInfo& request);
    std::function<void()> Action;
    ItemGetAnimInfo info;
    FlyIconTicket ticket = kAnyFlyIcon;
};

inline std::deque<FlyIconMsg> FlyIconActionQueue;
// The score bar still has to show newly won event points: the queue's hand-over waits
// while it is set and the score event runs.
inline bool ScoreActivityCheckFlag = false;

// Appends a message for `info` (the panel has set its target); returns its ticket.
FlyIconTicket AddFlyIconMsg(const ItemGetAnimInfo& info);
// Runs the Action of the head message, if there is one.
void RunFlyIconHead();
// Drops every queued message (the shop and the result screen start afresh).
void ClearFlyIconQueue();
// The ticket of the head message (the flight running now), or kAnyFlyIcon when empty.
FlyIconTicket CurrentFlyIconTicket();

// Ends the head flight and starts the next one, or hands over to the pop-up queue.
// `source` names the finished flight for the log. With a ticket, the call only acts when
// that ticket's message is the head (a stale finish is logged and ignored).
void FinishFlyIconAction(const std::string& source = "", FlyIconTicket ticket = kAnyFlyIcon);
// The message `index` places from the head (0 the head), or null past the end.
const FlyIconMsg* GetFlyIconMsg(int index);

}  // namespace Helper
