// Helper's pop-up window queue: windows that open by themselves over the home screen
// (the score event's poster, the activity reward window, the rate prompt) are queued
// here and opened one at a time, with a short input-blocking pause between two.
//
// Two lists: the start list, filled during start-up and opened once the home screen has
// appeared (in insertion order), and the main list, opened when reward flights end or
// when the previous pop-up closes (by priority). The head (index 0) of a list is the
// entry on screen; it stays queued until its window closes and the list's finishing
// operation removes it. While the fly-icon queue holds flights no main-list pop-up opens;
// the fly-icon queue hands over when its last flight ends.
#pragma once

#include <functional>
#include <vector>

#include "framework/ui/UIPanelType.h"

namespace Helper {

// An entry of a pop-up list: the panel (one entry per panel per list), what opening it
// does (as a rule, show the panel; an action that shows nothing finishes the entry
// itself) and its priority (smaller opens earlier; -1 after every other value).
struct PopWndMsg {
    UIPanelType UIName = UIPanelType::Empty;
    std::function<void()> Action;
    int Priority = 0;
};

inline std::vector<PopWndMsg> PopWndList;           // the main list
inline std::vector<PopWndMsg> PopWndWhenStartList;  // the start list, never sorted

// Queues `open` on the main list at `index` (0 <= index < length), else at its end;
// ignored when the panel is already queued there. Opens nothing.
void AddPopWnd(PopWndMsg open, int index = -1);
// The same on the start list (0 <= index <= length inserts, anything else appends).
void AddPopWndWhenGameStart(PopWndMsg open, int index = -1);
// The first entry of the panel in the start list (`start`) or the main list; null if none.
const PopWndMsg* GetPopWnd(UIPanelType UIName, bool start);
// Orders the main list by priority (stable: equal priorities keep their queue order).
void SortPopWnd();
// -1 when B's priority is -1, else 1 when A's is -1, else A's minus B's.
int SortPopWndListByPriority(const PopWndMsg& A, const PopWndMsg& B);

// The main list's window has closed: removes the head and, unless reward flights are
// still queued, opens the next entry 0.15 s later (input blocked for 0.2 s) or sends
// "PopUIFinished" when the list is empty. A closing panel passes its own type so that
// only its own entry is removed; without one the head is removed whatever it is.
void FinishPopWndAction(UIPanelType closing = UIPanelType::Empty);
// Runs the action of the start list's first entry (no delay, no mask).
void AutoOpenStartPopWnd();
// The start list's window has closed: removes the head, waits until the fly-icon queue is
// empty and opens the next entry 0.1 s later (input blocked for 0.1 s). `closing` as above.
void FinishPopWndWhenStartAction(UIPanelType closing = UIPanelType::Empty);

}  // namespace Helper
