#include "effects/CurveController.h"

void CurveController::InitCurvePrefab() {
    curves_.clear();
    engine::GameObject* root = engine::GameObject::Find("Curves");
    if (!root) return;
    for (engine::Transform* child : root->transform()->children()) curves_.push_back(child->gameObject());
}
