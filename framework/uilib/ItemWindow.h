// The visible-item window of the scroll lists: items stand one stride apart along an
// axis, so the items inside a band are found by arithmetic from the band's ends and
// only they (and the ones shown before) are looked at. An item is shown by its first
// child object; `touched` counts the items looked at, so callers and tests can see
// that a long list costs only its visible part.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/ui/RectTransform.h"

namespace QuorlyGame {

class ItemWindow {
public:
    // Shows the items whose position p (their anchored coordinate on `axis` plus the
    // parent's) lies strictly inside (lo, hi), hides the others that were shown.
    // Items grow along the axis by `step` (negative: downwards) from the first one.
    void Apply(engine::RectTransform* parent, int axis, float step, float lo, float hi);
    // Shows or hides the first child of every item (a first pass over a new list).
    void ApplyAll(engine::RectTransform* parent, int axis, float lo, float hi);
    void Forget() { shown_.clear(); }
    const std::vector<int>& shown() const { return shown_; }
    std::size_t touched = 0;

    static void ShowItem(engine::Transform* item, bool show);
    static float Coordinate(engine::Transform* item, int axis);

private:
    std::vector<int> shown_;
};

}  // namespace QuorlyGame
