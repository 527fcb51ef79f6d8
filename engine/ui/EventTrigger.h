// Pointer callbacks registered by code on an interface object, or on a scene object
// with a collider (touched through the main camera's ray): each entry names a kind
// of pointer event and the callbacks that receive it.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"

namespace engine {

enum class EventTriggerType { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

class EventTrigger : public Component,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID;
        std::vector<std::function<void(PointerEventData&)>> callback;
    };
    std::vector<Entry> triggers;

    void OnPointerDown(PointerEventData& e) override { Fire(EventTriggerType::PointerDown, e); }
    void OnPointerUp(PointerEventData& e) override { Fire(EventTriggerType::PointerUp, e); }
    void OnPointerClick(PointerEventData& e) override { Fire(EventTriggerType::PointerClick, e); }
    void OnBeginDrag(PointerEventData& e) override { Fire(EventTriggerType::BeginDrag, e); }
    void OnDrag(PointerEventData& e) override { Fire(EventTriggerType::Drag, e); }
    void OnEndDrag(PointerEventData& e) override { Fire(EventTriggerType::EndDrag, e); }
    bool WantsUpdate() const override { return false; }

private:
    void Fire(EventTriggerType type, PointerEventData& e) {
        auto copy = triggers;  // a callback may add entries
        for (auto& entry : copy) {
            if (entry.eventID != type) continue;
            for (auto& cb : entry.callback) cb(e);
        }
    }
};

}  // namespace engine
