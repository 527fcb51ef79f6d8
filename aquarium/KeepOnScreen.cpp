/*
 * Measures where a mark's pictures would land on the screen and works out a local position that
 * brings them back in. Inside first moves the mark to `wanted`, so that the corners it reads
 * belong to the new place, then asks Shift for a correction on each axis and converts the
 * corrected point back to the parent's space. The mark itself is left at `wanted`; the caller has
 * to apply the returned position.
 */
#include "aquarium/KeepOnScreen.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KeepOnScreen {

float Shift(float lo, float hi, float min, float max) {
    // A span too long to fit overhangs equally on both sides: [20, 140] in [0, 100] gives 50 - 80
    // = -30, so it ends up at [-10, 110].
    if (hi - lo > max - min) return (min + max) / 2 - (lo + hi) / 2;
    if (lo < min) return min - lo;
    if (hi > max) return max - hi;
    return 0;
}

engine::Vector3 Inside(engine::Transform* mark, engine::Vector3 wanted, float margin) {
    if (!mark || !mark->parent()) return wanted;
    // The screen is the rectangle of the root canvas the mark is drawn on.
    engine::RectTransform* screen = nullptr;
    // The walk goes on past the first canvas, so the outermost one wins.
    for (engine::Transform* t = mark->parent(); t; t = t->parent())
        if (t->gameObject()->GetComponent<engine::Canvas>()) screen = dynamic_cast<engine::RectTransform*>(t);
    if (!screen) return wanted;
    const engine::Rect bounds = screen->rect();
    if (bounds.width <= 0 || bounds.height <= 0) return wanted;
    // The extent of the mark's pictures on the screen, with the mark at `wanted`.
    mark->SetLocalPosition(wanted);
    // The limits start inverted, so the first corner replaces all four.
    float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float hi[2] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool any = false;
    for (engine::Graphic* g : mark->gameObject()->GetComponentsInChildren<engine::Graphic>()) {
        engine::RectTransform* r = g->rectTransform();
        if (!r) continue;
        for (const engine::Vector3& corner : r->GetWorldCorners()) {
            const engine::Vector3 p = screen->InverseTransformPoint(corner);
            lo[0] = std::min(lo[0], p.x);
            lo[1] = std::min(lo[1], p.y);
            hi[0] = std::max(hi[0], p.x);
            hi[1] = std::max(hi[1], p.y);
            any = true;
        }
    }
    if (!any) return wanted;
    // With a screen from -400 to 400 and a margin of 8, pictures spanning 380 to 420 give 392 -
    // 420 = -28.
    const float dx = Shift(lo[0], hi[0], bounds.xMin() + margin, bounds.xMax() - margin);
    const float dy = Shift(lo[1], hi[1], bounds.yMin() + margin, bounds.yMax() - margin);
    if (dx == 0 && dy == 0) return wanted;
    // The same shift, in the mark's parent's space.
    const engine::Vector3 at = screen->InverseTransformPoint(mark->position());
    const engine::Vector3 moved = screen->TransformPoint({at.x + dx, at.y + dy, at.z});
    const engine::Vector3 local = mark->parent()->InverseTransformPoint(moved);
    return {local.x, local.y, wanted.z};
}

}  // namespace KeepOnScreen
