// A switch: a tap flips isOn (while interactable) and reports it; the graphic
// object (a check mark) is shown while on.
#pragma once

#include "engine/core/Component.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollRect.h"

namespace engine {

class Toggle : public CloneableComponent<Toggle>, public IPointerClickHandler {
public:
    bool interactable = true;
    WeakRef<GameObject> graphic;
    UIEventOf<bool> onValueChanged;

    Toggle() = default;
    Toggle(const Toggle& o) : CloneableComponent<Toggle>(o), interactable(o.interactable), isOn_(o.isOn_) {}

    bool isOn() const { return isOn_; }
    // Sets the state; listeners hear of a change unless `notify` is false.
    void SetIsOn(bool on, bool notify = true);
    void OnPointerClick(PointerEventData& e) override;
    void Start() override { ShowGraphic(); }

private:
    void ShowGraphic();
    bool isOn_ = false;
};

}  // namespace engine
