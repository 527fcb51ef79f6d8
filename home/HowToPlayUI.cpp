#include "home/HowToPlayUI.h"

#include <algorithm>
#include <string>

#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "screens/GameScreenCalls.h"
#include "screens/GameUI.h"
#include "screens/PanelButtons.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"

using Assets::Scripts::Utilities::Event::GameEvent;

namespace {
constexpr const char* kOwner = "HowToPlayUI";
}

void HowToPlayUI::OnInit() {
    engine::Transform* root = transform();
    engine::WeakRef<HowToPlayUI> self(this);
    auto on = [self](void (HowToPlayUI::*m)()) {
        return [self, m] {
            if (auto* p = self.Get()) (p->*m)();
        };
    };
    PanelButtons::Bind(root, kOwner, "Content/btnClose", on(&HowToPlayUI::OnBtnCloseClick));
    PanelButtons::Bind(root, kOwner, "Content/btnPlay", on(&HowToPlayUI::OnBtnPlayClick));
    PanelButtons::Bind(root, kOwner, "Content/btnArrowLeft", on(&HowToPlayUI::OnBtnArrowLeftClick));
    PanelButtons::Bind(root, kOwner, "Content/btnArrowRight", on(&HowToPlayUI::OnBtnArrowRightClick));
    btnArrowLeft = PanelButtons::Node(root, kOwner, "Content/btnArrowLeft");
    btnArrowRight = PanelButtons::Node(root, kOwner, "Content/btnArrowRight");
    pages.clear();
    if (engine::Transform* list = root->Find("Content/Pages"))
        for (int i = 0; i < list->childCount(); ++i) pages.emplace_back(list->GetChild(i)->gameObject());
    if (pages.empty()) engine::Log::Error(kOwner, ": the template has no pages under \"Content/Pages\"");
    pots.clear();
    if (engine::Transform* dots = root->Find("Content/pots"))
        for (int i = 0; i < dots->childCount(); ++i) {
            engine::Transform* dot = dots->GetChild(i);
            engine::Transform* onImage = dot->Find("On");
            engine::Transform* offImage = dot->Find("Off");
            pots.emplace_back(onImage ? onImage->gameObject() : nullptr, offImage ? offImage->gameObject() : nullptr);
        }
}

void HowToPlayUI::OnShow() {
    closeReason = CloseReason::CLOSE;
    const bool gaming = GameController::Instance().IsGaming;
    // The page on hint and undo leaves them out while a deal without those buttons is played.
    const bool props = !gaming || GameUI::MenuPartOffered();
    if (engine::Transform* body = transform()->Find("Content/Pages/Page3/Body")) body->gameObject()->SetActive(props);
    if (engine::Transform* body = transform()->Find("Content/Pages/Page3/BodyFirstDeal"))
        body->gameObject()->SetActive(!props);
    ShowPage(0, false);
    if (gaming) engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    QuorlyGame::TAEvent::SendWindowPopupEvent("howToPlay");
}

void HowToPlayUI::ShowPage(int page, bool fade) {
    if (pages.empty()) return;
    curPage = std::clamp(page, 0, PageCount() - 1);
    for (int i = 0; i < PageCount(); ++i) PanelButtons::SetActive(pages[i].Get(), i == curPage);
    engine::GameObject* shown = pages[curPage].Get();
    if (auto* group = shown ? shown->GetComponent<engine::CanvasGroup>() : nullptr) {
        engine::Tween::Kill(group);
        group->alpha = fade ? 0.0f : 1.0f;
        if (fade) {
            engine::WeakRef<engine::CanvasGroup> g(group);
            engine::Tween::To([g] { return g ? g->alpha : 1.0f; },
                              [g](float a) {
                                  if (g) g->alpha = a;
                              },
                              1.0f, kFadeSeconds)
                .SetTarget(group)
                .SetLink([g] { return static_cast<bool>(g); });
        }
    }
    UpdateShow();
}

void HowToPlayUI::ChangePage(int step) { ShowPage(curPage + step, true); }

void HowToPlayUI::UpdateShow() {
    PanelButtons::SetActive(btnArrowLeft.Get(), curPage > 0);
    PanelButtons::SetActive(btnArrowRight.Get(), curPage + 1 < PageCount());
    for (int i = 0; i < static_cast<int>(pots.size()); ++i) {
        PanelButtons::SetActive(pots[i].first.Get(), i == curPage);
        PanelButtons::SetActive(pots[i].second.Get(), i != curPage);
    }
}

void HowToPlayUI::OnBtnCloseClick() {
    UIManager::Instance().Hide(UIPanelType::HowToPlay);
    QuorlyGame::TAEvent::SendButtonClickEvent("howToPlay", "close");
}

void HowToPlayUI::OnBtnPlayClick() {
    closeReason = CloseReason::PLAY;
    hideWindow = UIPanelType::Empty;  // a panel that opened this one is not brought back
    UIManager::Instance().Hide(UIPanelType::HowToPlay);
}

bool HowToPlayUI::OnBack() {
    OnBtnCloseClick();
    return true;
}

void HowToPlayUI::OnAfterHide() {
    GameController& gc = GameController::Instance();
    if (type == 1) {
        engine::Messenger::Broadcast(GameEvent::GameContinue);
    } else if (type != kFromSettings) {
        if (GameUI* game = UIManager::Instance().gameUI.Get()) game->ShowHelperBtn();
        // The show's pause stopped the deal's idle routine; the first deal's opening sends
        // no "GameContinue", so without this the new player's hint frame would wait for
        // a first move. The clock still starts with that move.
        if (gc.IsGaming) engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
    }
    // The first lessons follow the rules window of the deal, not the settings panel's.
    if (type != kFromSettings) engine::Messenger::Broadcast(GameEvent::HowToPlayUIHide);
    if (closeReason != CloseReason::PLAY) return;
    closeReason = CloseReason::CLOSE;
    if (gc.IsGaming) {
        // Back to the deal that the settings panel had faded out and paused.
        QuorlySDK::AdSdk::Instance().ShowBanner();
        QuorlyGame::TAEvent::SendBannerRequestEvent("settings_wnd");
        GameScreenCalls::FadeWnd(true);
        engine::Messenger::Broadcast(GameEvent::GameContinue);
        if (gc.mSceneState == eSceneState::game) engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
    } else if (HomeFuncBarUI* bar = UIManager::Instance().homeFuncBarUI.Get()) {
        bar->OnBtnHomeClick(0);
    }
}
