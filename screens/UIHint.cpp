#include "screens/UIHint.h"

#include "data/records/ClientManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/Utils.h"
#include "solitaire/cards/CardBase.h"

bool UIHint::IsShowing() const { return gameObject()->activeSelf(); }

void UIHint::SetPosition(engine::Vector3 world) { transform()->SetPosition(world); }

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

void UIHint::Activate() {
    pending_ = false;
    gameObject()->SetActive(true);
}

void UIHint::Show(bool s, bool isAuto) {
    ++showToken_;
    if (!s) {
        pending_ = false;
        gameObject()->SetActive(false);
        PlayShiningAni(false);
        return;
    }
    const bool firstDeal = ClientManager::Instance().mGameEventData.completeDeals == 0;
    if (!isAuto || !firstDeal) {
        Activate();
        return;
    }
    pending_ = true;
    engine::WeakRef<UIHint> self(this);
    const std::uint64_t token = showToken_;
    QuorlyGame::Utils::WaitFor(kFirstDealAutoDelay, [self, token] {
        UIHint* hint = self.Get();
        if (hint && hint->showToken_ == token && hint->pending_) hint->Activate();
    });
}

void UIHint::PlayShiningAni(bool playAni) { shining_ = playAni; }
