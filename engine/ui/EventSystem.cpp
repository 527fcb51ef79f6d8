/*
 * Turns one touch at a time into handler calls. Process dispatches raw input to Down, Move and Up,
 * which share data_: Down fixes the press, click and drag targets from a single hit, and the later
 * steps send to those targets rather than to whatever is under the pointer. Targets are weak
 * references, so a target destroyed mid-touch receives nothing more.
 */
#include "engine/ui/EventSystem.h"

#include "engine/physics/Physics.h"
#include "engine/render/Screen.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIGraphics.h"

namespace engine {

EventSystem& EventSystem::Get() {
    static EventSystem system;
    return system;
}

void EventSystem::Install() {
    Input::SetReceiver([this](const InputEvent& e) { Process(e); });
}

void EventSystem::Reset() {
    // The back key handler, the receiver and dragThreshold survive a reset.
    data_ = {};
    pressed_ = false;
    downFrame_ = -1;
}

GameObject* EventSystem::RaycastTop(Vector2 screen) const {
    // The buffer is kept per thread so that repeated hit tests reuse its capacity; clearing it
    // afterwards drops the items but not the storage.
    thread_local std::vector<UIDrawItem> items;
    Vector2 size = Screen::size();
    UIGraphics::Collect(items, size);
    GameObject* hit = UIGraphics::HitTest(items, screen, size);
    items.clear();
    return hit;
}

GameObject* EventSystem::RaycastPointer(Vector2 screen) const {
    if (GameObject* ui = RaycastTop(screen)) return ui;
    return Physics::PointerRaycast(screen);
}

bool EventSystem::IsPointerOverGameObject() const { return RaycastTop(data_.position) != nullptr; }

void EventSystem::Process(const InputEvent& e) {
    switch (e.type) {
        case InputEvent::Type::PointerDown: Down(e.position); break;
        case InputEvent::Type::PointerMove: Move(e.position); break;
        case InputEvent::Type::PointerUp: Up(e.position); break;
        case InputEvent::Type::Back:
            if (back_) back_();
            break;
        default: break;
    }
}

bool EventSystem::PointerDownThisFrame() const { return downFrame_ == Time::frameCount(); }

void EventSystem::Down(Vector2 p) {
    if (pressed_) return;
    pressed_ = true;
    downFrame_ = Time::frameCount();
    GameObject* hit = RaycastPointer(p);
    data_ = {};
    data_.position = data_.pressPosition = p;
    data_.pointerCurrentRaycast = data_.pointerPressRaycast = hit;
    if (hit) {
        // Inverted to turn pixels into canvas units: at scale factor 0.5, a 10 pixel move is 20
        // units. A hit with no canvas above it keeps 1.
        if (Canvas* c = hit->GetComponentInParent<Canvas>()) data_.canvasScale = 1 / c->scaleFactor();
    }
    data_.pointerPress = FindHandler<IPointerDownHandler>(hit);
    data_.pointerClick = FindHandler<IPointerClickHandler>(hit);
    data_.pointerDrag = FindHandler<IDragHandler>(hit);
    data_.eligibleForClick = data_.pointerClick.Get() != nullptr;
    // The up goes to whichever object handles ups (usually the one handling the down).
    if (!data_.pointerPress) data_.pointerPress = FindHandler<IPointerUpHandler>(hit);
    // When the target came from the up fallback, it has no active down handler and this sends
    // nothing.
    Send<IPointerDownHandler>(data_.pointerPress, [&](IPointerDownHandler& h) { h.OnPointerDown(data_); });
}

void EventSystem::Move(Vector2 p) {
    if (!pressed_) return;
    // Must precede the position update, or the delta would be zero.
    data_.delta = p - data_.position;
    data_.position = p;
    // Distance is measured straight from the press point, and exactly the threshold is not yet a
    // drag. Without a drag handler no drag starts, so a long move can still end as a click.
    if (!data_.dragging && Vector2::Distance(p, data_.pressPosition) > dragThreshold && data_.pointerDrag) {
        data_.dragging = true;
        data_.eligibleForClick = false;
        // Searched separately from the hit, so the object that gets the begin may differ from the
        // one that gets the drags.
        GameObject* begin = FindHandler<IBeginDragHandler>(data_.pointerPressRaycast.Get());
        Send<IBeginDragHandler>(begin, [&](IBeginDragHandler& h) { h.OnBeginDrag(data_); });
    }
    if (data_.dragging) Send<IDragHandler>(data_.pointerDrag, [&](IDragHandler& h) { h.OnDrag(data_); });
}

void EventSystem::Up(Vector2 p) {
    if (!pressed_) return;
    // Cleared before the handlers run, so they see pressed() as false.
    pressed_ = false;
    data_.delta = p - data_.position;
    data_.position = p;
    GameObject* hit = RaycastPointer(p);
    data_.pointerCurrentRaycast = hit;
    Send<IPointerUpHandler>(data_.pointerPress, [&](IPointerUpHandler& h) { h.OnPointerUp(data_); });
    // Handlers are compared, not hit objects: pressing a button's label and releasing on its icon
    // still clicks when both resolve to the same button.
    if (data_.eligibleForClick && data_.pointerClick &&
        FindHandler<IPointerClickHandler>(hit) == data_.pointerClick.Get())
        Send<IPointerClickHandler>(data_.pointerClick, [&](IPointerClickHandler& h) { h.OnPointerClick(data_); });
    if (data_.dragging) {
        GameObject* end = FindHandler<IEndDragHandler>(data_.pointerPressRaycast.Get());
        Send<IEndDragHandler>(end, [&](IEndDragHandler& h) { h.OnEndDrag(data_); });
    }
    // Cleared last, so the up and end-drag handlers can still see that the touch was a drag.
    data_.dragging = false;
}

}  // namespace engine
