/*
 * Turns the registered canvases into a flat list of draw items, then uses that list both to find
 * what lies under a point and to emit draw commands. Collect fits the root canvases, sorts the
 * batches and lets Walk append each one's graphics and mask brackets. Items refer to their masks
 * by index into the list, so it must not be reordered or thinned out afterwards. HitTest reads it
 * back to front, BuildRenderList front to back.
 */
#include "engine/ui/UIGraphics.h"

#include <algorithm>

#include "engine/art/ArtLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

namespace {

// Holds plain pointers without owning them, so a canvas has to unregister before it is destroyed.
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

// The group state is passed by value, so what an object changes reaches its descendants but not
// its siblings. `mask` is the index in `out` of the enclosing PushMask, or -1.
void Walk(const GameObject* go, const Canvas* batchCanvas, GroupState groups, bool raycaster, float scale, int mask,
          std::vector<UIDrawItem>& out) {
    if (!go->activeSelf() || go->IsDestroyed()) return;
    // One pass over the components: nested sorting canvases, canvas groups and a
    // mask, then graphics.
    const auto& comps = go->components();
    const Mask* masking = nullptr;
    // Groups and masks are settled before any graphic is added, so they count whatever their
    // position among the object's components.
    for (std::size_t i = 1; i < comps.size(); ++i) {
        const Component* comp = comps[i].get();
        if (!comp->enabled()) continue;
        if (auto* c = dynamic_cast<const Canvas*>(comp)) {
            // Leaves out the whole subtree, which would otherwise be drawn twice. A disabled
            // nested canvas was skipped above, so its children stay in this batch.
            if (c != batchCanvas && c->overrideSorting) return;  // drawn as its own batch
        } else if (auto* g = dynamic_cast<const CanvasGroup*>(comp)) {
            if (g->ignoreParentGroups) groups = {};
            groups.alpha *= g->alpha;
            groups.interactable = groups.interactable && g->interactable;
            groups.blocksRaycasts = groups.blocksRaycasts && g->blocksRaycasts;
        } else if (auto* m = dynamic_cast<const Mask*>(comp); m && !masking) {
            masking = m;
        }
    }
    const Graphic* maskGraphic = nullptr;
    for (std::size_t i = 1; i < comps.size(); ++i) {
        auto* gr = dynamic_cast<const Graphic*>(comps[i].get());
        if (!gr || !gr->enabled()) continue;
        UIDrawItem item{gr, groups.alpha, gr->raycastTarget && groups.blocksRaycasts && raycaster, scale};
        item.mask = mask;
        // The first enabled graphic shapes the mask; further graphics on the same object draw as
        // usual. All of them carry the outer mask, as a mask does not cut its own object.
        if (masking && !maskGraphic) {
            maskGraphic = gr;
            item.draw = masking->showMaskGraphic;
        }
        out.push_back(item);
    }
    int childMask = mask;
    if (masking) {
        UIDrawItem push{maskGraphic, groups.alpha, false, scale};
        push.kind = UIDrawItem::Kind::PushMask;
        push.mask = mask;
        push.maskComponent = masking;
        // Taken before the push, so it is the index the PushMask is about to get. With the mask's
        // graphic at 1 and the PushMask at 2, a child at 3 records mask 2, and item 2 records the
        // mask outside it.
        childMask = static_cast<int>(out.size());
        out.push_back(push);
    }
    for (Transform* child : go->transform()->children())
        Walk(child->gameObject(), batchCanvas, groups, raycaster, scale, childMask, out);
    if (masking) {
        UIDrawItem pop{maskGraphic, groups.alpha, false, scale};
        pop.kind = UIDrawItem::Kind::PopMask;
        pop.mask = childMask;
        pop.maskComponent = masking;
        out.push_back(pop);
    }
}

// The image of a sprite-shaped mask: an Image with a sprite (drawn as it draws:
// whole, nine-sliced or filled).
const Image* SpriteMaskImage(const UIDrawItem& push) {
    auto* img = dynamic_cast<const Image*>(push.graphic);
    return img && !img->sprite.name.empty() ? img : nullptr;
}

}  // namespace

void UIGraphics::Register(Canvas* c) {
    auto& list = Registry();
    // A canvas listed twice would be collected and drawn twice.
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
    // Iterates the live registry, so nothing called in this loop may register or unregister a
    // canvas.
    for (Canvas* c : Registry()) {
        if (!c->isActiveAndEnabled()) continue;
        bool root = c->isRootCanvas();
        if (root) c->FitToScreen(screen);
        if (!root && !c->overrideSorting) continue;
        batches.push_back({c, SortingLayers::IndexOf(c->sortingLayerName), c->sortingOrder, PathOf(c->transform())});
    }
    // Paths compare element by element: {0, 2} comes before {0, 2, 1}, which comes before {0, 3},
    // so on equal layer and order a nested canvas draws over its parent canvas.
    std::sort(batches.begin(), batches.end(), [](const Batch& a, const Batch& b) {
        if (a.layer != b.layer) return a.layer < b.layer;
        if (a.order != b.order) return a.order < b.order;
        return a.path < b.path;
    });
    for (const Batch& b : batches) {
        GameObject* go = b.canvas->gameObject();
        Transform* parent = go->transform()->parent();
        // The walk starts at the canvas itself and would miss the groups above it, so their
        // combined state is fetched here.
        GroupState groups = parent ? GroupStateOf(parent->gameObject()) : GroupState{};
        // Looked up on the batch's own canvas object; a nested sorting canvas needs a raycaster of
        // its own to be hit.
        bool raycaster = go->GetComponent<GraphicRaycaster>() != nullptr;
        Walk(go, b.canvas, groups, raycaster, b.canvas->scaleFactor(), -1, out);
    }
}

bool UIGraphics::MaskContains(const UIDrawItem& push, Vector2 p, Vector2 screen) {
    const auto* rt = push.maskComponent ? dynamic_cast<const RectTransform*>(push.maskComponent->transform()) : nullptr;
    if (!rt) return true;
    UIScreenMapping map{screen, push.scale};
    Vector3 local = rt->InverseTransformPoint(map.ToWorld(p));
    Rect r = rt->rect();
    if (!r.Contains({local.x, local.y})) return false;
    // Touches test the pixels of a whole sprite; a sliced or filled one by its rectangle.
    const Image* img = SpriteMaskImage(push);
    if (!img || img->type != Image::Type::Simple || r.width <= 0 || r.height <= 0) return true;
    // The sprite's pixel under the point: opaque enough to show a child.
    art::ArtLibrary& art = art::ArtLibrary::Get();
    for (const art::Sheet* sheet : art.SheetsUnder(img->sprite.sheet)) {
        for (const art::SpriteRect& s : sheet->sprites) {
            if (s.name != img->sprite.name) continue;
            const art::Pixels& px = art.SheetPixels(sheet->path);
            // Without usable pixels the answer falls back to the rectangle, which the point has
            // already passed.
            if (px.argb.empty()) return true;
            const float u = (local.x - r.x) / r.width, v = (local.y - r.y) / r.height;
            // At u = 1 a 32-pixel-wide sprite would give column 32, one past its last; the clamp
            // makes it 31.
            const int x = s.x + std::clamp(static_cast<int>(u * static_cast<float>(s.width)), 0, s.width - 1);
            // Local y grows upwards and sheet rows grow downwards, hence 1 - v: the top edge reads
            // the sprite's first row.
            const int y = s.y + std::clamp(static_cast<int>((1 - v) * static_cast<float>(s.height)), 0, s.height - 1);
            if (x < 0 || y < 0 || x >= px.width || y >= px.height) return true;
            // The top byte of a pixel is its alpha; 128 and above counts as opaque.
            return (px.argb[static_cast<std::size_t>(y) * static_cast<std::size_t>(px.width) +
                            static_cast<std::size_t>(x)] >>
                    24) >= 128;
        }
    }
    return true;  // a sprite the art library does not know: its rectangle
}

GameObject* UIGraphics::HitTest(const std::vector<UIDrawItem>& items, Vector2 p, Vector2 screen) {
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (!it->hittable || it->kind != UIDrawItem::Kind::Graphic) continue;
        const RectTransform* rt = it->graphic->rectTransform();
        if (!rt) continue;
        UIScreenMapping map{screen, it->scale};
        if (!rt->ContainsWorldPoint(map.ToWorld(p))) continue;
        if (const auto* filter = it->graphic->gameObject()->GetComponent<IRaycastFilter>();
            filter && !filter->IsRaycastLocationValid(p, map))
            continue;
        bool inside = true;
        // Climbs from the innermost mask outwards through each PushMask's own mask index until -1,
        // stopping at the first mask that excludes the point.
        for (int m = it->mask; m >= 0 && inside; m = items[static_cast<std::size_t>(m)].mask)
            inside = MaskContains(items[static_cast<std::size_t>(m)], p, screen);
        if (inside) return it->graphic->gameObject();
    }
    return nullptr;
}

void UIGraphics::BuildRenderList(RenderList& list, Vector2 screen) {
    std::vector<UIDrawItem> items;
    Collect(items, screen);
    list.ui.reserve(list.ui.size() + items.size());
    for (const UIDrawItem& item : items) {
        const UIScreenMapping map{screen, item.scale};
        if (item.kind == UIDrawItem::Kind::Graphic) {
            // Affects drawing only: HitTest looks at neither alpha nor draw, so an invisible
            // graphic can still take a touch.
            if (item.alpha <= 0 || !item.draw) continue;
            // Emit may append several commands; remembering the start lets the material reach
            // exactly those.
            const std::size_t first = list.ui.size();
            item.graphic->Emit(list.ui, map, item.alpha);
            if (const UIMaterial* mat = item.graphic->material.get()) {
                for (std::size_t i = first; i < list.ui.size(); ++i) mat->ApplyTo(list.ui[i]);
            }
            continue;
        }
        const bool push = item.kind == UIDrawItem::Kind::PushMask;
        // A PopMask is judged by the item that opened it, so both ends take the same branch and
        // the stencil or clip commands stay paired.
        const UIDrawItem& opener = push ? item : items[static_cast<std::size_t>(item.mask)];
        if (SpriteMaskImage(opener)) {
            // The sprite's shape, drawn into the stencil at full opacity.
            std::vector<DrawCommand> shape;
            opener.graphic->Emit(shape, map, 1);
            for (DrawCommand& d : shape) {
                if (d.type != DrawCommand::Type::Quad) continue;
                d.type = push ? DrawCommand::Type::PushMask : DrawCommand::Type::PopMask;
                d.color = Color::White();
                list.ui.push_back(d);
            }
            continue;
        }
        if (!push) {
            DrawCommand pop;
            pop.type = DrawCommand::Type::PopClip;
            list.ui.push_back(pop);
            continue;
        }
        DrawCommand clip;
        clip.type = DrawCommand::Type::PushClip;
        const auto* rt = dynamic_cast<const RectTransform*>(item.maskComponent->transform());
        if (rt) {
            // The screen rectangle around the mask's corners.
            float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
            // Taking the extremes of all corners gives an upright rectangle that encloses a
            // rotated mask too.
            for (const Vector3& c : rt->GetWorldCorners()) {
                Vector2 s = map.ToScreen(c);
                x0 = std::min(x0, s.x);
                y0 = std::min(y0, s.y);
                x1 = std::max(x1, s.x);
                y1 = std::max(y1, s.y);
            }
            clip.rect = {x0, y0, x1 - x0, y1 - y0};
        }
        // Sent even when no rectangle could be computed, because the matching PopMask sends its
        // PopClip regardless.
        list.ui.push_back(clip);
    }
}

}  // namespace engine
