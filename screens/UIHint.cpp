#include "screens/UIHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

void UIHint::SetPosition(engine::Vector3 world) { transform()->SetPosition(world); }

void UIHint::Show(bool show, bool /*immediately*/) { gameObject()->SetActive(show); }

void UIHint::SetSize(float width, float height) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) rect->SetSizeDelta({width, height});
}
