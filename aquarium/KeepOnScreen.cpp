#include "aquarium/KeepOnScreen.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace KeepOnScreen {

float Shift(float lo, float hi, float min, float max) {
    if (hi - lo > max - min) return (min + max) / 2 - (lo + hi) / 2;
    if (lo < min) return min - lo;
    if (hi > max) return max - hi;
    return 0;
}

engine::Vector3 Inside(engine::Transform* mark, engine::Vector3 wanted, float margin) {
    if (!mark) return wanted;
    auto* area = dynamic_cast<engine::RectTransform*>(mark->parent());
    if (!area) return wanted;
    // The extent of the mark's pictures, in the parent's space, with the mark at `wanted`.
    mark->SetLocalPosition(wanted);
    float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float hi[2] = {std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
    bool any = false;
    for (engine::Graphic* g : mark->gameObject()->GetComponentsInChildren<engine::Graphic>()) {
        engine::RectTransform* r = g->rectTransform();
        if (!r) continue;
        for (const engine::Vector3& corner : r->GetWorldCorners()) {
            const engine::Vector3 p = area->InverseTransformPoint(corner);
            lo[0] = std::min(lo[0], p.x);
            lo[1] = std::min(lo[1], p.y);
            hi[0] = std::max(hi[0], p.x);
            hi[1] = std::max(hi[1], p.y);
            any = true;
        }
    }
    if (!any) return wanted;
    const engine::Rect bounds = area->rect();
    wanted.x += Shift(lo[0], hi[0], bounds.xMin() + margin, bounds.xMax() - margin);
    wanted.y += Shift(lo[1], hi[1], bounds.yMin() + margin, bounds.yMax() - margin);
    return wanted;
}

}  // namespace KeepOnScreen
