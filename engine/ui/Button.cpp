/*
 * Keeps a held flag from pointer events and recomputes the target's tint from it after each press
 * or release and in LateUpdate, which picks up canvas group changes that arrive without an event.
 */
#include "engine/ui/Button.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

bool Button::IsInteractable() const { return interactable && GroupStateOf(gameObject()).interactable; }

void Button::Awake() {
    if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Button::OnPointerDown(PointerEventData&) {
    // A press landing while not interactable never counts as held, even if the button becomes
    // interactable before the release.
    held_ = IsInteractable();
    ApplyTint();
}

void Button::OnPointerUp(PointerEventData&) {
    held_ = false;
    ApplyTint();
}

void Button::OnPointerClick(PointerEventData&) {
    if (IsInteractable()) onClick.Invoke();
}

void Button::LateUpdate() { ApplyTint(); }

void Button::ApplyTint() {
    Graphic* g = targetGraphic.Get();
    if (!g) return;
    g->tint = !IsInteractable() ? colors.disabled : held_ ? colors.pressed : colors.normal;
}

}  // namespace engine
