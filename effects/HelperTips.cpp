#include "effects/HelperTips.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "framework/Utils.h"
#include "framework/ui/UIManager.h"

namespace Helper {

engine::GameObject* ShowTipsPopup(const std::string& content, bool /*isLocal*/) {
    if (!UIManager::HasInstance()) return nullptr;
    // ZERO is drawn last: the tip lies over every panel.
    engine::RectTransform* layer = UIManager::Instance().UILayers[static_cast<std::size_t>(UILayer::ZERO)].Get();
    if (!layer) return nullptr;
    auto rect = std::make_unique<engine::RectTransform>();
    engine::RectTransform* r = rect.get();
    engine::GameObject* tip = engine::GameObject::Create("TipsPopup", layer, std::move(rect));
    r->SetSizeDelta({760, 130});
    r->SetAnchoredPosition({0, 0});
    auto* bg = tip->AddComponent<engine::Image>();
    bg->color = {0.05f, 0.12f, 0.2f, 0.85f};
    bg->raycastTarget = false;
    auto textRect = std::make_unique<engine::RectTransform>();
    engine::RectTransform* tr = textRect.get();
    engine::GameObject* label = engine::GameObject::Create("Text", tip->transform(), std::move(textRect));
    tr->StretchToParent();
    auto* text = label->AddComponent<engine::Text>();
    text->text = content;
    text->fontSize = 52;
    text->color = {1, 1, 1, 1};
    text->raycastTarget = false;
    engine::WeakRef<engine::GameObject> ref(tip);
    QuorlyGame::Utils::WaitFor(kTipsPopupSeconds, [ref] {
        if (engine::GameObject* go = ref.Get()) engine::GameObject::Destroy(go);
    });
    return tip;
}

}  // namespace Helper
