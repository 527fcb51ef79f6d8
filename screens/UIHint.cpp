#include "screens/UIHint.h"

#include "engine/core/GameObject.h"

void UIHint::SetPosition(engine::Vector3 world) { transform()->SetPosition(world); }

void UIHint::Show(bool show, bool /*immediately*/) { gameObject()->SetActive(show); }
