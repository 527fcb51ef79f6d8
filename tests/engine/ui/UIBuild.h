// Small builders of interface trees for tests: a canvas that receives touches and
// rectangles with or without a raycast image. At 1080x1920 the canvas unit is one
// screen pixel and world (0, 0) is the screen centre (540, 960).
#pragma once

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace uitest {

inline engine::RectTransform* RT(engine::GameObject* go) {
    return static_cast<engine::RectTransform*>(go->transform());
}

inline engine::GameObject* Node(const std::string& name, engine::Transform* parent, engine::Vector2 pos,
                                engine::Vector2 size, bool hit = false) {
    engine::GameObject* go = engine::GameObject::Create(name, parent, std::make_unique<engine::RectTransform>());
    RT(go)->SetSizeDelta(size);
    RT(go)->SetAnchoredPosition(pos);
    if (hit) go->AddComponent<engine::Image>();
    return go;
}

inline engine::GameObject* MakeCanvas(const std::string& name = "UICanvas", int order = 0, bool raycaster = true) {
    engine::GameObject* go = engine::GameObject::Create(name, nullptr, std::make_unique<engine::RectTransform>());
    auto* c = go->AddComponent<engine::Canvas>();
    c->sortingLayerName = "UI";
    c->sortingOrder = order;
    go->AddComponent<engine::CanvasScaler>();
    if (raycaster) go->AddComponent<engine::GraphicRaycaster>();
    return go;
}

// The screen point over a world point of the canvas.
inline engine::Vector2 Screen(float x, float y) { return {540 + x, 960 + y}; }

}  // namespace uitest
