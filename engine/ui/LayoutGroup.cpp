/*
 * Walks the active RectTransform children in order, pins each to one edge of the group and
 * advances a running offset by its size plus the spacing.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"

namespace engine {

namespace {
template <typename F>
void EachActiveChild(Transform* t, F&& f) {
    for (Transform* c : t->children()) {
        auto* rt = dynamic_cast<RectTransform*>(c);
        if (rt && c->gameObject()->activeSelf()) f(rt);
    }
}
}  // namespace

void HorizontalLayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    const Rect r = self->rect();
    float x = static_cast<float>(padding.left);
    EachActiveChild(self, [&](RectTransform* c) {
        const Rect cr = c->rect();
        c->SetAnchorMin({0, 0.5f});
        c->SetAnchorMax({0, 0.5f});
        // The pivot is what gets placed: with left padding 10, spacing 5 and centred pivots,
        // widths 100 and 50 land at 60 and 140.
        c->SetAnchoredPosition({x + cr.width * c->pivot().x, (padding.bottom - padding.top) * 0.5f});
        x += cr.width + spacing;
    });
    (void)r;
}

void VerticalLayoutGroup::SetLayout() {
    auto* self = dynamic_cast<RectTransform*>(transform());
    if (!self) return;
    float y = -static_cast<float>(padding.top);
    EachActiveChild(self, [&](RectTransform* c) {
        const Rect cr = c->rect();
        c->SetAnchorMin({0.5f, 1});
        c->SetAnchorMax({0.5f, 1});
        // y is the child's top edge and runs negative downwards from the group's top.
        c->SetAnchoredPosition({(padding.left - padding.right) * 0.5f, y - cr.height * (1 - c->pivot().y)});
        y -= cr.height + spacing;
    });
}

}  // namespace engine
