// Helper's pop-up operations used at the start of a session: the pop-ups queued for
// the start and the opener of the first one. So far: the queue and the opener.
#pragma once

#include <functional>
#include <vector>

namespace Helper {

// An entry of the start pop-up queue: the action that opens it.
struct StartPopWnd {
    std::function<void()> action;
};
inline std::vector<StartPopWnd> popWndWhenStartList;

// Calls the action of the first queued start pop-up (which stays queued); nothing when empty.
inline void AutoOpenStartPopWnd() {
    if (!popWndWhenStartList.empty() && popWndWhenStartList.front().action) popWndWhenStartList.front().action();
}

}  // namespace Helper
