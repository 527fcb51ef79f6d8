// Finding a panel's child nodes by path, with one clear log line for each node the
// template lacks (the panel then runs without that part).
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/platform/Log.h"
#include "engine/ui/Graphic.h"

namespace GameUINodes {

inline engine::Transform* Node(engine::Transform* root, const char* path) {
    engine::Transform* t = root ? root->Find(path) : nullptr;
    if (!t) engine::Log::Error("GameUI: the template has no node \"", path, "\"");
    return t;
}

inline engine::GameObject* NodeGo(engine::Transform* root, const char* path) {
    engine::Transform* t = Node(root, path);
    return t ? t->gameObject() : nullptr;
}

inline engine::Text* NodeText(engine::Transform* root, const char* path) {
    engine::Transform* t = Node(root, path);
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    if (t && !text) engine::Log::Error("GameUI: the node \"", path, "\" has no text");
    return text;
}

template <typename T>
T* NodeComponent(engine::Transform* root, const char* path) {
    engine::Transform* t = Node(root, path);
    return t ? t->gameObject()->GetComponent<T>() : nullptr;
}

}  // namespace GameUINodes
