#include "solitaire/cards/CardTableLayout.h"

#include <algorithm>
#include <memory>

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace SolitaireMarlune {

namespace {
constexpr float kFeltAlpha = 0.45f;
engine::RectTransform* PanelRect(const engine::Transform* t) {
    return t && t->parent() ? dynamic_cast<engine::RectTransform*>(t->parent()) : nullptr;
}
}  // namespace

void CardTableLayout::Awake() {
    engine::Transform* panel = transform()->parent();
    if (!panel || felt()) return;
    auto rect = std::make_unique<engine::RectTransform>();
    engine::RectTransform* r = rect.get();
    engine::GameObject* felt = engine::GameObject::Create("TableFelt", panel, std::move(rect));
    felt_ = felt;
    r->StretchToParent();
    r->SetSiblingIndex(0);  // under everything else on the panel
    auto* img = felt->AddComponent<engine::Image>();
    img->sprite = {"UI_New/Game", "table_felt"};
    img->raycastTarget = false;
    // See-through: the tank and its fish swim behind the cards.
    img->color = {1, 1, 1, kFeltAlpha};
    LateUpdate();
}

void CardTableLayout::OnDestroy() {
    if (engine::GameObject* f = felt(); f && !f->IsDestroyed()) engine::GameObject::Destroy(f);
}

void CardTableLayout::LateUpdate() {
    auto* panel = PanelRect(transform());
    if (!panel) return;
    const engine::Rect r = panel->rect();
    if (!(r == applied_)) Apply(r);
    // The felt reaches the screen's edges even where the panel leaves a strip (a tall
    // screen's top), and past them by more than one stretched texel of the small felt
    // sprite, so that its filtered edge never shows.
    engine::RectTransform* screen = panel;
    for (engine::Transform* t = panel->parent(); t; t = t->parent())
        if (auto* rt = dynamic_cast<engine::RectTransform*>(t)) screen = rt;
    if (auto* fr = felt() ? dynamic_cast<engine::RectTransform*>(felt()->transform()) : nullptr) {
        const auto corners = screen->GetWorldCorners();
        const engine::Vector3 lo = panel->InverseTransformPoint(corners[0]);
        const engine::Vector3 hi = panel->InverseTransformPoint(corners[2]);
        const float pad = 48;
        const engine::Vector2 offMin{lo.x - r.xMin() - pad, lo.y - r.yMin() - pad};
        const engine::Vector2 offMax{hi.x - r.xMax() + pad, hi.y - r.yMax() + pad};
        if (!(fr->offsetMin() == offMin)) fr->SetOffsetMin(offMin);
        if (!(fr->offsetMax() == offMax)) fr->SetOffsetMax(offMax);
    }
}

void CardTableLayout::Apply(engine::Rect panel) {
    applied_ = panel;
    if (panel.width <= 0 || panel.height <= 0) return;
    const float strip = kTopStrip;
    const float room = panel.height - strip - kBottomBar;
    const float s = std::max(0.1f, std::min(panel.width / kTableWidth, room / (kTableTop - kTableBottom)));
    scale_ = s;
    transform()->SetLocalScale(engine::Vector3::One() * s);
    // The table's top edge just below the top strip, its columns centred across.
    transform()->SetLocalPosition({panel.center().x, panel.yMax() - strip - kTableTop * s, 0});
}

}  // namespace SolitaireMarlune
