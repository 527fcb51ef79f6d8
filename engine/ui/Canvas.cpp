/*
 * Resolves which canvas governs an interface object, fits root canvases to the screen and combines
 * canvas groups. The lookups walk up the transform parents and pass over disabled components, so
 * disabling a canvas changes the root and batch of what lies below it. Scale flows down from the
 * root: FitToScreen stores the factor, and nested canvases read the root's value.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGraphics.h"

namespace engine {

namespace {
std::vector<std::string>& LayerNames() {
    static std::vector<std::string> names{"Default", "UI", "UI1", "UI2", "UI3", "Top"};
    return names;
}
}  // namespace

const std::vector<std::string>& SortingLayers::Names() { return LayerNames(); }
void SortingLayers::SetNames(std::vector<std::string> names) { LayerNames() = std::move(names); }
int SortingLayers::IndexOf(const std::string& name) {
    const auto& names = LayerNames();
    for (std::size_t i = 0; i < names.size(); ++i)
        if (names[i] == name) return static_cast<int>(i);
    // An unknown name shares index 0 with the first layer, whatever SetNames called it.
    return 0;
}

void Canvas::OnEnable() {
    UIGraphics::Register(this);
    // Laid out at once, so that children placed before the first frame see the screen's size.
    if (isRootCanvas()) FitToScreen(Screen::size());
}
void Canvas::OnDisable() { UIGraphics::Unregister(this); }

bool Canvas::isRootCanvas() const {
    Transform* t = transform();
    // The walk starts at the parent, so this canvas's own enabled state plays no part.
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent()) {
        if (Canvas* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return false;
    }
    return true;
}

Canvas* Canvas::SortingCanvas() {
    for (Transform* t = transform(); t; t = t->parent()) {
        Canvas* c = t->gameObject()->GetComponent<Canvas>();
        if (!c || !c->enabled()) continue;
        if (c->overrideSorting || c->isRootCanvas()) return c;
    }
    // Reached when this canvas is disabled and no enabled one lies above it.
    return this;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* t = transform(); t; t = t->parent()) {
        // No early exit: each enabled canvas found higher up replaces the last, so the topmost
        // wins.
        if (Canvas* c = t->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    }
    return root;
}

float Canvas::scaleFactor() const {
    Canvas* root = const_cast<Canvas*>(this)->rootCanvas();
    return root == this ? scaleFactor_ : root->scaleFactor_;
}

void Canvas::FitToScreen(Vector2 screen) {
    if (auto* scaler = GetComponent<CanvasScaler>()) scaleFactor_ = scaler->ComputeScale(screen);
    auto* rt = dynamic_cast<RectTransform*>(transform());
    if (!rt) return;
    // The scale has to be settled first: a 540 x 960 screen at scale 0.5 gives a rectangle of 1080
    // x 1920 units.
    Vector2 size = screen / scaleFactor_;
    if (rt->sizeDelta() == size && rt->anchoredPosition() == Vector2{} && rt->localScale() == Vector3::One()) return;
    rt->SetLocalScale(Vector3::One());
    rt->SetAnchorMin({0.5f, 0.5f});
    rt->SetAnchorMax({0.5f, 0.5f});
    rt->SetPivot({0.5f, 0.5f});
    rt->SetAnchoredPosition({0, 0});
    rt->SetSizeDelta(size);
}

float CanvasScaler::ComputeScale(Vector2 screen) {
    BeforeScale();
    // The logarithms below need positive ratios; an unset resolution or screen falls back to scale
    // 1.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    // Blending logarithms makes doubling and halving cancel out: ratios 2 and 0.5 at match 0.5
    // give logs 1 and -1, so scale 1, where a plain average would give 1.25.
    return std::exp2(Lerp(logW, logH, Clamp01(matchWidthOrHeight)));
}

GroupState GroupStateOf(const GameObject* go) {
    GroupState s;
    for (const Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
        const CanvasGroup* g = t->gameObject()->GetComponent<CanvasGroup>();
        if (!g || !g->enabled()) continue;
        s.alpha *= g->alpha;
        s.interactable = s.interactable && g->interactable;
        s.blocksRaycasts = s.blocksRaycasts && g->blocksRaycasts;
        // Tested after the group's own values are applied, so an ignoring group still counts
        // itself and cuts off only those above.
        if (g->ignoreParentGroups) break;
    }
    return s;
}

}  // namespace engine
