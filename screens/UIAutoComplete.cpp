#include "screens/UIAutoComplete.h"

#include <memory>

#include "data/records/DataStatistics.h"
#include "engine/audio/AudioManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "services/TAEvent.h"

namespace {
std::string LevelText() {
    return QuorlyGame::TAEvent::FormatLevelId(SolitaireMarlune::DataStatistics::Instance().roundOrder());
}
}  // namespace

bool UIAutoComplete::IsShow() const { return gameObject()->activeSelf(); }

void UIAutoComplete::Show(bool show, std::function<void(bool)> callback) {
    if (!show) {
        gameObject()->SetActive(false);
        return;
    }
    callback_ = std::move(callback);
    if (!button_) {
        auto rect = std::make_unique<engine::RectTransform>();
        auto* r = rect.get();
        button_ = engine::GameObject::Create("btnAutoComplete", transform(), std::move(rect));
        r->SetSizeDelta({360, 120});
        button_->AddComponent<engine::Image>()->color = {0.2f, 0.7f, 0.3f, 1};
        button_->AddComponent<engine::Button>()->onClick.AddListener([this] { Confirm(); });
    }
    gameObject()->SetActive(true);
    engine::AudioManager::Get().PlaySound("SkipBtn");
    QuorlyGame::TAEvent::SendAutoCompleteEvent("auto_complete_show", LevelText());
}

void UIAutoComplete::Confirm() {
    auto cb = callback_;
    QuorlyGame::TAEvent::SendAutoCompleteEvent("auto_complete_click", LevelText());
    gameObject()->SetActive(false);
    if (cb) cb(true);
}
