#include "screens/UIHint.h"

#include "data/ClientManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "framework/Utils.h"

bool UIHint::IsShowing() const { return gameObject()->activeSelf(); }

void UIHint::SetPosition(engine::Vector3 world) { transform()->SetPosition(world); }

void UIHint::SetSize(int width, int height) {
    if (auto* rt = dynamic_cast<engine::RectTransform*>(transform()))
        rt->SetSizeDelta({static_cast<float>(width + kFrameMargin), static_cast<float>(height + kFrameMargin)});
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
