/*
 * Decides which list items fall inside a band and toggles their first child to match. ApplyAll
 * tests every item and records the visible indices in shown_; Apply then computes a narrow index
 * range and uses that record to hide items that have left. The record stays in ascending order
 * because both loops count upwards.
 */
#include "framework/uilib/ItemWindow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"

namespace QuorlyGame {

void ItemWindow::ShowItem(engine::Transform* item, bool show) {
    if (item->childCount() == 0) return;
    engine::GameObject* first = item->GetChild(0)->gameObject();
    // Skips the call when the state already matches, so scrolling does not reactivate visible
    // items.
    if (first->activeSelf() != show) first->SetActive(show);
}

float ItemWindow::Coordinate(engine::Transform* item, int axis) {
    auto* rt = dynamic_cast<engine::RectTransform*>(item);
    if (!rt) return 0;
    return axis == 0 ? rt->anchoredPosition().x : rt->anchoredPosition().y;
}

void ItemWindow::ApplyAll(engine::RectTransform* parent, int axis, float lo, float hi) {
    shown_.clear();
    if (!parent) return;
    const float base = axis == 0 ? parent->anchoredPosition().x : parent->anchoredPosition().y;
    const auto& items = parent->children();
    for (std::size_t i = 0; i < items.size(); ++i) {
        ++touched;
        const float p = Coordinate(items[i], axis) + base;
        const bool show = lo < p && p < hi;
        ShowItem(items[i], show);
        if (show) shown_.push_back(static_cast<int>(i));
    }
}

void ItemWindow::Apply(engine::RectTransform* parent, int axis, float step, float lo, float hi) {
    if (!parent) return;
    const auto& items = parent->children();
    const int n = static_cast<int>(items.size());
    std::vector<int> now;
    if (n > 0 && step != 0) {
        const float base = axis == 0 ? parent->anchoredPosition().x : parent->anchoredPosition().y;
        const float first = Coordinate(items[0], axis) + base;
        // p_i = first + i * step lies in (lo, hi) for i between these two (either order).
        const float a = (lo - first) / step, b = (hi - first) / step;
        // The extra item at each end absorbs rounding; the exact test follows in the loop. With
        // first 50, step 100 and band (-50, 350), a is -1 and b is 3, so items 0 to 4 are examined
        // and 0 to 2 shown, since 350 itself is outside.
        const int from = std::max(0, static_cast<int>(std::floor(std::min(a, b))) - 1);
        const int to = std::min(n - 1, static_cast<int>(std::ceil(std::max(a, b))) + 1);
        for (int i = from; i <= to; ++i) {
            ++touched;
            const float p = Coordinate(items[i], axis) + base;
            const bool show = lo < p && p < hi;
            ShowItem(items[i], show);
            if (show) now.push_back(i);
        }
    }
    // Indices past the end belong to a list that has since shrunk and are skipped. With a step of
    // 0, now is empty and everything recorded is hidden.
    for (int i : shown_) {
        if (i < n && !std::binary_search(now.begin(), now.end(), i)) {
            ++touched;
            ShowItem(items[i], false);
        }
    }
    shown_ = std::move(now);
}

}  // namespace QuorlyGame
