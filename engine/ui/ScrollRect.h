// A scroll view: drags move its content rectangle (a child of the viewport)
// horizontally and/or vertically; after a drag the content glides on (inertia,
// slowed by decelerationRate per second) and an overscrolled content springs
// back into the viewport (elasticity: the spring's time in seconds). Every change
// of the content's position reports the normalised position (0..1 per axis; x 0 is
// the left end, y 1 the top) to onValueChanged.
//
// A controller component may own the drags of its scroll view (SetDragOwner): the
// scroll view then leaves the drag events to the controller (one on the same object
// hears them itself; one elsewhere is handed them), which decides and calls
// StartDrag / Drag / EndDrag.
#pragma once

#include <functional>
#include <map>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace engine {

template <typename... A>
class UIEventOf {
public:
    int AddListener(std::function<void(A...)> fn) {
        listeners_[++next_] = std::move(fn);
        return next_;
    }
    void RemoveListener(int id) { listeners_.erase(id); }
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(A... a) const {
        auto copy = listeners_;
        for (auto& [id, fn] : copy) fn(a...);
    }

private:
    std::map<int, std::function<void(A...)>> listeners_;
    int next_ = 0;
};

class ScrollRect : public CloneableComponent<ScrollRect>,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    WeakRef<RectTransform> content;
    WeakRef<RectTransform> viewport;  // its own rectangle when unset
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UIEventOf<Vector2> onValueChanged;

    ScrollRect() = default;
    ScrollRect(const ScrollRect& o)
        : CloneableComponent<ScrollRect>(o),
          horizontal(o.horizontal),
          vertical(o.vertical),
          movementType(o.movementType),
          elasticity(o.elasticity),
          inertia(o.inertia),
          decelerationRate(o.decelerationRate) {}

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float x);
    void SetVerticalNormalizedPosition(float y);
    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    bool dragging() const { return dragging_; }

    void SetDragOwner(Component* owner) { dragOwner_ = owner; }
    void StartDrag(PointerEventData& e);
    void Drag(PointerEventData& e);
    void EndDrag(PointerEventData& e);

    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;

private:
    RectTransform* View() const;
    // Content and viewport rectangles in the viewport's local space.
    bool Bounds(Rect& c, Rect& v) const;
    Vector2 Overshoot(Vector2 delta) const;
    void Move(Vector2 delta);
    void Report();

    WeakRef<Component> dragOwner_;
    bool dragging_ = false;
    Vector2 velocity_{};
    Vector2 lastReported_{-1, -1};
    Vector2 pending_{};  // drag movement since the last frame, for the release velocity
};

}  // namespace engine
