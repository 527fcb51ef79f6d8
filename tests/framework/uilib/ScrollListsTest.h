// A vertical list of uniform items for the scroll-list tests and benchmarks: a
// viewport at the screen centre with a content hung from its top and `count` items
// of 180 with 20 between, each with a first child that the list shows or hides.
#pragma once

#include <string>

#include "engine/ui/ScrollRect.h"
#include "framework/uilib/VerticalScrollControl.h"
#include "tests/engine/ui/UIBuild.h"

namespace uitest {

struct VerticalList {
    engine::GameObject* view = nullptr;
    engine::RectTransform* content = nullptr;
    engine::ScrollRect* scroll = nullptr;
    QuorlyGame::VerticalScrollControl* list = nullptr;

    VerticalList(engine::Transform* canvas, int count, float viewHeight = 1000) {
        view = Node("List", canvas, {0, 0}, {600, viewHeight}, true);
        engine::GameObject* c = Node("Items", view->transform(), {0, 0}, {600, 200.0f * count});
        content = RT(c);
        content->SetAnchorMin({0.5f, 1});
        content->SetAnchorMax({0.5f, 1});
        content->SetPivot({0.5f, 1});
        content->SetAnchoredPosition({0, 0});
        for (int i = 0; i < count; ++i) {
            engine::GameObject* item =
                Node("Item" + std::to_string(i), c->transform(), {0, -90.0f - 200.0f * i}, {600, 180});
            RT(item)->SetAnchorMin({0.5f, 1});
            RT(item)->SetAnchorMax({0.5f, 1});
            RT(item)->SetAnchoredPosition({0, -90.0f - 200.0f * i});
            Node("look", item->transform(), {0, 0}, {600, 180});
        }
        scroll = view->AddComponent<engine::ScrollRect>();
        scroll->content = content;
        list = view->AddComponent<QuorlyGame::VerticalScrollControl>();
        list->mScrollRect = scroll;
        list->viewPort = RT(view);
        list->itemsParent = content;
        list->verticalItemHeight = 180;
        list->VerticalItemSpacing = 20;
    }
    bool Shown(int i) const { return content->GetChild(i)->GetChild(0)->gameObject()->activeSelf(); }
};

}  // namespace uitest
