#include "engine/ui/UIGraphics.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::vector<Canvas*>& Registry() {
    static std::vector<Canvas*> list;
    return list;
}

struct Batch {
    Canvas* canvas;
    int layer;
    int order;
    std::vector<int> path;  // sibling indices from the scene root: hierarchy order
};

std::vector<int> PathOf(Transform* t) {
    std::vector<int> path;
    for (; t; t = t->parent()) path.push_back(t->GetSiblingIndex());
    std::reverse(path.begin(), path.end());
    return path;
}

void Walk(const GameObject* go, const Canvas* batchCanvas, GroupState groups, bool raycaster, float scale,
          std::vector<UIDrawItem>& out) {
    if (!go->activeSelf() || go->IsDestroyed()) return;
    // One pass over the components: nested sorting canvases, canvas groups, then graphics.
    const auto& comps = go->components();
    for (std::size_t i = 1; i < comps.size(); ++i) {
        const Component* comp = comps[i].get();
        if (!comp->enabled()) continue;
        if (auto* c = dynamic_cast<const Canvas*>(comp)) {
            if (c != batchCanvas && c->overrideSorting) return;  // drawn as its own batch
        } else if (auto* g = dynamic_cast<const CanvasGroup*>(comp)) {
            if (g->ignoreParentGroups) groups = {};
            groups.alpha *= g->alpha;
            groups.interactable = groups.interactable && g->interactable;
            groups.blocksRaycasts = groups.blocksRaycasts && g->blocksRaycasts;
        }
    }
    for (std::size_t i = 1; i < comps.size(); ++i) {
        auto* gr = dynamic_cast<const Graphic*>(comps[i].get());
        if (!gr || !gr->enabled()) continue;
        out.push_back({gr, groups.alpha, gr->raycastTarget && groups.blocksRaycasts && raycaster, scale});
    }
    for (Transform* child : go->transform()->children())
        Walk(child->gameObject(), batchCanvas, groups, raycaster, scale, out);
}

}  // namespace

void UIGraphics::Register(Canvas* c) {
    auto& list = Registry();
    if (std::find(list.begin(), list.end(), c) == list.end()) list.push_back(c);
}

void UIGraphics::Unregister(Canvas* c) {
    auto& list = Registry();
    list.erase(std::remove(list.begin(), list.end(), c), list.end());
}

const std::vector<Canvas*>& UIGraphics::Canvases() { return Registry(); }

void UIGraphics::Collect(std::vector<UIDrawItem>& out, Vector2 screen) {
    out.clear();
    std::vector<Batch> batches;
    for (Canvas* c : Registry()) {
        if (!c->isActiveAndEnabled()) continue;
        bool root = c->isRootCanvas();
        if (root) c->FitToScreen(screen);
        if (!root && !c->overrideSorting) continue;
        batches.push_back({c, SortingLayers::IndexOf(c->sortingLayerName), c->sortingOrder, PathOf(c->transform())});
    }
    std::sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.path < b.path;
    });
    for (const Batch& b : batches) {
        GameObject* go = b.canvas->gameObject();
        Transform* parent = go->transform()->parent();
        GroupState groups = parent ? GroupStateOf(parent->gameObject()) : GroupState{};
        bool raycaster = go->GetComponent<GraphicRaycaster>() != nullptr;
        Walk(go, b.canvas, groups, raycaster, b.canvas->scaleFactor(), out);
    }
}

GameObject* UIGraphics::HitTest(const std::vector<UIDrawItem>& items, Vector2 p, Vector2 screen) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->hittable) continue;
        const RectTransform* rt = it->graphic->rectTransform();
        if (!rt) continue;
        UIScreenMapping map{screen, it->scale};
        if (rt->ContainsWorldPoint(map.ToWorld(p))) return it->graphic->gameObject();
    }
    return nullptr;
}

void UIGraphics::BuildRenderList(RenderList& list, Vector2 screen) {
    std::vector<UIDrawItem> items;
    Collect(items, screen);
    list.ui.reserve(list.ui.size() + items.size());
    for (const UIDrawItem& item : items) {
        if (item.alpha <= 0) continue;
        item.graphic->Emit(list.ui, UIScreenMapping{screen, item.scale}, item.alpha);
    }
}

}  // namespace engine
