/*
 * Keeps two lists of windows that wait to open, where the entry at index 0 stands for the window
 * on screen. Adding an entry only queues it; its action runs through OpenHead, and it stays in the
 * list until the matching finish function erases it. After that the main list sorts itself and
 * opens the next head behind a short mask, or leaves this to the fly-icon queue while flights are
 * pending. The start list waits for that queue itself and keeps its insertion order.
 */
#include "effects/HelperPopWnd.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "data/CommonEvent.h"
#include "data/codec/EnumNames.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"

namespace Helper {

namespace {

using Assets::Scripts::Utilities::Event::CommonEvent;

bool Queued(const std::vector<PopWndMsg>& list, UIPanelType ui) {
    return std::any_of(list.begin(), list.end(), [ui](const PopWndMsg& m) { return m.UIName == ui; });
}

// Whether the head of `list` may be removed by the panel `closing` (Empty: any head).
bool HeadBelongsTo(const std::vector<PopWndMsg>& list, UIPanelType closing, const char* what) {
    // The list must not be empty here, since front() is read as soon as `closing` names a panel;
    // both finish functions return earlier on an empty list.
    if (closing == UIPanelType::Empty || list.front().UIName == closing) return true;
    engine::Log::Warning(what, ": ", EnumName(closing), " is not the open pop-up (", EnumName(list.front().UIName),
                         "); the list is left as it is");
    return false;
}

void OpenHead(const std::vector<PopWndMsg>& list) {
    if (list.empty() || !list.front().Action) return;
    // The action may change the list: it runs on its own copy.
    std::function<void()> action = list.front().Action;
    action();
}

engine::Routine OpenMainHeadAfter(float seconds) {
    co_await engine::Wait::Seconds(seconds);
    // Sorting only after the pause lets windows queued during it compete: with priorities 5 and 3
    // waiting, the 3 opens first.
    SortPopWnd();
    OpenHead(PopWndList);
}

engine::Routine OpenStartHeadAfterFlights() {
    while (!FlyIconActionQueue.empty()) co_await engine::Wait::EndOfFrame();
    // The list is looked at again because it may have changed during the wait for the flights.
    if (PopWndWhenStartList.empty()) co_return;
    ShowTouchMask(0.1f, true);
    co_await engine::Wait::Seconds(0.1);
    OpenHead(PopWndWhenStartList);
}

}  // namespace

void AddPopWnd(PopWndMsg open, int index) {
    if (Queued(PopWndList, open.UIName)) return;
    // An index equal to the length falls through to push_back, which gives the same place as an
    // insertion at the end.
    if (index >= 0 && index < static_cast<int>(PopWndList.size()))
        PopWndList.insert(PopWndList.begin() + index, std::move(open));
    else PopWndList.push_back(std::move(open));
}

void AddPopWndWhenGameStart(PopWndMsg open, int index) {
    if (Queued(PopWndWhenStartList, open.UIName)) return;
    if (index >= 0 && index <= static_cast<int>(PopWndWhenStartList.size()))
        PopWndWhenStartList.insert(PopWndWhenStartList.begin() + index, std::move(open));
    else PopWndWhenStartList.push_back(std::move(open));
}

const PopWndMsg* GetPopWnd(UIPanelType UIName, bool start) {
    const std::vector<PopWndMsg>& list = start ? PopWndWhenStartList : PopWndList;
    // The pointer handed out points into the vector, so it holds only until that list is next
    // changed.
    for (const PopWndMsg& m : list)
        if (m.UIName == UIName) return &m;
    return nullptr;
}

int SortPopWndListByPriority(const PopWndMsg& A, const PopWndMsg& B) {
    if (B.Priority == -1) return -1;
    if (A.Priority == -1) return 1;
    // The difference is taken in 64 bits because it can overflow an int: 2000000000 minus
    // -2000000000 is 4000000000, which is then clamped to 2147483647.
    const std::int64_t d = static_cast<std::int64_t>(A.Priority) - B.Priority;
    return static_cast<int>(
        std::clamp<std::int64_t>(d, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void SortPopWnd() {
    // -1 goes after every other value; a stable sort keeps equal priorities in queue order.
    auto key = [](const PopWndMsg& m) { return std::pair<bool, int>(m.Priority == -1, m.Priority); };
    // Priorities queued as 2, -1, -5, 2 come out as -5, 2, 2, -1.
    std::stable_sort(PopWndList.begin(), PopWndList.end(),
                     [&](const PopWndMsg& a, const PopWndMsg& b) { return key(a) < key(b); });
}

void FinishPopWndAction(UIPanelType closing) {
    if (PopWndList.empty()) return;
    if (!HeadBelongsTo(PopWndList, closing, "FinishPopWndAction")) return;
    PopWndList.erase(PopWndList.begin());
    // Reward flights still queued open the next pop-up when their last one ends.
    if (!FlyIconActionQueue.empty()) return;
    // Tested after the flights, so "PopUIFinished" is not sent from here while a flight is still
    // queued.
    if (PopWndList.empty()) {
        engine::Messenger::Broadcast(CommonEvent::PopUIFinished);
        return;
    }
    // The mask outlasts the 0.15 s wait by 0.05 s, so input stays blocked until the next window
    // has been asked to open.
    ShowTouchMask(0.2f, true);
    engine::Routines::Start(nullptr, OpenMainHeadAfter(0.15f));
}

void AutoOpenStartPopWnd() { OpenHead(PopWndWhenStartList); }

void FinishPopWndWhenStartAction(UIPanelType closing) {
    if (PopWndWhenStartList.empty()) return;
    if (!HeadBelongsTo(PopWndWhenStartList, closing, "FinishPopWndWhenStartAction")) return;
    PopWndWhenStartList.erase(PopWndWhenStartList.begin());
    engine::Routines::Start(nullptr, OpenStartHeadAfterFlights());
}

}  // namespace Helper
