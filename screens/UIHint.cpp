#include "screens/UIHint.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "solitaire/CardBase.h"

void UIHint::SetPosition(engine::Vector3 world) { transform()->SetPosition(world); }

void UIHint::Show(bool show, bool /*immediately*/) { gameObject()->SetActive(show); }

void UIHint::SetSize(float width, float height) {
    auto* rect = dynamic_cast<engine::RectTransform*>(transform());
    if (!rect) return;
    if (!haveBase_) {
        baseSize_ = rect->sizeDelta();
        haveBase_ = true;
    }
    using SolitaireMarlune::CardBase;
    rect->SetSizeDelta({baseSize_.x + width - CardBase::width, baseSize_.y + height - CardBase::height});
}
