// The interface event system: the receiver of raw pointer and key input
// (engine::Input) that turns it into pointer-down, up, click, begin-drag, drag
// and end-drag events on interface objects, and hands the back key to a handler.
//
// Routing: a pointer down hits the topmost graphic under the point (see
// UIGraphics for the order; only raycast targets of canvases with a
// GraphicRaycaster, outside canvas groups that block no raycasts). Only where no
// such graphic is under the point does the touch reach the scene: the nearest
// collider on the ray from the main camera through the point (Physics::
// PointerRaycast), so any interface element in front, a full-screen touch mask
// included, keeps the touch from the objects behind it. From the hit
// object up its parents, the first object with a component implementing a
// handler interface receives that kind of event; components implement the
// interfaces below (IPointerDownHandler, ...); every such component of that
// object receives it. One touch at a time: Input drops
// a second down while a touch is held.
//   down   OnPointerDown on the press object; the click and drag handlers are
//          fixed from the same hit
//   move   once the pointer has moved more than dragThreshold pixels from the
//          press point: OnBeginDrag, then OnDrag for this and every later move
//   up     OnPointerUp on the press object; OnPointerClick when the release
//          hits the same click handler and no drag began (a drag is no tap);
//          OnEndDrag when dragging
// Handlers run on the main thread during the input step of the frame; a
// handler may destroy or deactivate objects (later events of the touch then go
// nowhere).
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/math/Math.h"

namespace engine {

struct PointerEventData {
    Vector2 position;                           // screen pixels, origin bottom-left
    Vector2 delta;                              // since the previous event of this touch
    Vector2 pressPosition;                      // where the touch went down
    WeakRef<GameObject> pointerCurrentRaycast;  // hit under the pointer at this event
    WeakRef<GameObject> pointerPressRaycast;    // hit at the down
    WeakRef<GameObject> pointerPress;           // the object that received the down
    WeakRef<GameObject> pointerClick;           // the click handler fixed at the down
    WeakRef<GameObject> pointerDrag;            // the drag handler fixed at the down
    bool dragging = false;
    bool eligibleForClick = false;
    // Canvas units per screen pixel of the hit's canvas (for moving dragged elements).
    float canvasScale = 1;
};

struct IPointerDownHandler {
    virtual void OnPointerDown(PointerEventData& e) = 0;
    virtual ~IPointerDownHandler() = default;
};
struct IPointerUpHandler {
    virtual void OnPointerUp(PointerEventData& e) = 0;
    virtual ~IPointerUpHandler() = default;
};
struct IPointerClickHandler {
    virtual void OnPointerClick(PointerEventData& e) = 0;
    virtual ~IPointerClickHandler() = default;
};
struct IBeginDragHandler {
    virtual void OnBeginDrag(PointerEventData& e) = 0;
    virtual ~IBeginDragHandler() = default;
};
struct IDragHandler {
    virtual void OnDrag(PointerEventData& e) = 0;
    virtual ~IDragHandler() = default;
};
struct IEndDragHandler {
    virtual void OnEndDrag(PointerEventData& e) = 0;
    virtual ~IEndDragHandler() = default;
};

class EventSystem {
public:
    static EventSystem& Get();

    // Becomes engine::Input's receiver (replacing any other).
    void Install();
    void Process(const InputEvent& e);

    // The topmost raycast target at a screen point, or null.
    GameObject* RaycastTop(Vector2 screen) const;
    // What a touch at the point hits: the topmost raycast target, else the scene
    // object whose collider is nearest on the main camera's ray, else null.
    GameObject* RaycastPointer(Vector2 screen) const;
    // Whether the current touch (or the last position) is over an interface element.
    bool IsPointerOverGameObject() const;
    const PointerEventData& pointer() const { return data_; }
    // Whether a touch went down during the current frame.
    bool PointerDownThisFrame() const;
    bool pressed() const { return pressed_; }

    // The back key goes to this handler (one; null: ignored).
    void SetBackKeyHandler(std::function<void()> handler) { back_ = std::move(handler); }

    // The first object from `go` up its parents with an active component implementing H.
    template <typename H>
    static GameObject* FindHandler(GameObject* go) {
        for (Transform* t = go ? go->transform() : nullptr; t; t = t->parent()) {
            if (HandlerOn<H>(t->gameObject())) return t->gameObject();
        }
        return nullptr;
    }
    template <typename H>
    static H* HandlerOn(GameObject* go) {
        if (!go) return nullptr;
        for (auto& c : go->components()) {
            if (auto* h = dynamic_cast<H*>(c.get()); h && c->isActiveAndEnabled()) return h;
        }
        return nullptr;
    }

    float dragThreshold = 10;  // pixels
    // Drops the current touch without events (a new application, tests).
    void Reset();

private:
    // Every active component of the target implementing H receives the event, in
    // component order (a widget beside a button hears the same touch).
    template <typename H, typename F>
    void Send(const WeakRef<GameObject>& target, F&& call) {
        GameObject* go = target.Get();
        if (!go) return;
        std::vector<WeakRef<Component>> receivers;
        for (auto& c : go->components()) {
            if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) receivers.emplace_back(c.get());
        }
        for (auto& r : receivers) {
            Component* c = r.Get();
            if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
        }
    }
    void Down(Vector2 p);
    void Move(Vector2 p);
    void Up(Vector2 p);

    PointerEventData data_;
    bool pressed_ = false;
    std::int64_t downFrame_ = -1;
    std::function<void()> back_;
};

}  // namespace engine
