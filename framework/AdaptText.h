// The text bubble's adapter: finds the bubble's label ("Bubble/content") when it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

class AdaptText : public engine::Component {
public:
    engine::WeakRef<engine::Text> content;
    void Start() override {
        if (engine::Transform* t = transform()->Find("Bubble/content"))
            content = t->gameObject()->GetComponent<engine::Text>();
    }
    void SetText() {}
    bool WantsUpdate() const override { return false; }
};
