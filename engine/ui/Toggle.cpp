/*
 * Flips a switch on a click when it and its canvas groups allow it.
 */
#include "engine/ui/Toggle.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Toggle::SetIsOn(bool on, bool notify) {
    // Stops a listener that sets the same value again from causing another round of calls.
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (notify) onValueChanged.Invoke(on);
}

void Toggle::OnPointerClick(PointerEventData&) {
    if (!interactable || !GroupStateOf(gameObject()).interactable || !isActiveAndEnabled()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    if (GameObject* g = graphic.Get()) g->SetActive(isOn_);
}

}  // namespace engine
