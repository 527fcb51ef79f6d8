/*
 * Runs the window that holds up an idle deal and can pay out coins for a watched video. OnShow
 * raises the shared window flag and, during a deal, clears other windows and broadcasts the pause.
 * Both buttons lead to a hide, the video one once its reward has come; OnHide then restores the
 * screen and OnAfterHide sends the messages that resume play. A daily counter in the client's
 * saved data, raised after each reward, feeds the rule that offers the video button.
 */
#include "screens/PauseUI.h"

#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "effects/HelperItemGetAnim.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/routine/Routine.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/GameScreenCalls.h"
#include "screens/PanelButtons.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"

namespace {
using Assets::Scripts::Utilities::Event::GameEvent;
using QuorlySDK::AdSdk;
// How long the touch mask holds the screen while the granted coins arrive.
constexpr float kCoinArrivalSeconds = 0.5f;
}  // namespace

int PauseUI::RewardCoins() { return DataManager::Instance().GetMiscInfo().watchADInLobby; }

void PauseUI::OnInit() {
    engine::Transform* root = transform();
    btnContinue = PanelButtons::Node(root, "PauseUI", "Content/btnContinue");
    btnWatchAD = PanelButtons::Node(root, "PauseUI", "Content/btnWatchAD");
    txtFreeCoins = PanelButtons::TextAt(root, "Content/btnWatchAD/txtFreeCoins");
    engine::WeakRef<PauseUI> self(this);
    PanelButtons::Bind(root, "PauseUI", "Content/btnContinue", [self] {
        if (auto* p = self.Get()) p->OnBtnContinueClick();
    });
    PanelButtons::Bind(root, "PauseUI", "Content/btnWatchAD", [self] {
        if (auto* p = self.Get()) p->OnBtnWatchADClick();
    });
    // Written once here, so the label shows the reward as configured when the window was made.
    if (engine::Text* t = txtFreeCoins.Get())
        t->text = PanelButtons::Localized("window.btn.pause.freecoin", std::to_string(RewardCoins()));
}

void PauseUI::OnShow() {
    GameController& gc = GameController::Instance();
    gc.mIsShowPauseWnd = true;
    // Outside a deal there is nothing to pause, so the other windows and the clock are left alone.
    if (gc.IsGaming) {
        GameScreenCalls::FadeWnd(false);
        UIManager::Instance().HideAllWnd(UIPanelType::Game);
        TimeOut();
    }
    // Set from the rule at every show: a button hidden by an earlier show (the first
    // deal, or a day's limit) comes back once the rule offers it again.
    if (SolitaireMarlune::DataStatistics::Instance().roundOrder() < 2) PanelButtons::SetActive(btnWatchAD.Get(), false);
    else ShowBtnAD();
    QuorlyGame::TAEvent::SendWindowPopupEvent("pause");
    AdSdk::Instance().ShowBanner();
    QuorlyGame::TAEvent::SendBannerRequestEvent("pause_wnd");
}

void PauseUI::ShowBtnAD() {
    auto& client = ClientManager::Instance();
    auto& counter = client.mAdsMethodsData.PauseCoin;
    // The counter is optional and may be empty for a player who has not had one yet; it is created
    // before being dereferenced, and the save at the end keeps it.
    if (!counter) counter = AdsMethodData::FaAdData{};
    const auto& root = DataManager::Instance().GetAdsMethodsData();
    const bool offered = root && DataManager::Instance().GetTodayAdsMethods(root->FreeCoin, *counter, true);
    PanelButtons::SetActive(btnWatchAD.Get(), offered);
    client.SaveAdsMethodsData();
}

void PauseUI::TimeOut() {
    engine::Log::Info("PauseWnd PAUSE_GAME");
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
}

void PauseUI::OnHide() {
    GameController& gc = GameController::Instance();
    gc.mIsShowPauseWnd = false;
    // In the game scene the banner is left up and only the fade of the game screen is undone;
    // elsewhere the banner goes with the window.
    if (gc.mSceneState == eSceneState::game) {
        GameScreenCalls::FadeWnd(true);
        engine::Log::Info("PauseWnd CONTINUE_GAME");
    } else {
        AdSdk::Instance().HideBanner();
        QuorlyGame::TAEvent::SendBannerHideEvent("close_pause_wnd");
    }
}

void PauseUI::OnAfterHide() {
    GameController::Instance().mIsShowPauseWnd = false;
    // GameContinue goes out in every scene, CONTINUE_GAME only in the game scene.
    engine::Messenger::Broadcast(GameEvent::GameContinue);
    // The idle routine, stopped by the pause, starts again.
    if (GameController::Instance().mSceneState == eSceneState::game)
        engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
}

bool PauseUI::OnBack() {
    OnBtnContinueClick();
    return true;
}

void PauseUI::OnBtnContinueClick() {
    QuorlyGame::TAEvent::SendButtonClickEvent("pause", "close");
    UIManager::Instance().Hide(UIPanelType::Pause);
}

void PauseUI::OnBtnWatchADClick() {
    AdSdk& ads = AdSdk::Instance();
    if (!ads.IsVideoReady()) {
        Helper::ShowTipsPopup(PanelButtons::Localized("tips.hint.noad"));
        return;
    }
    GameController::Instance().mAdSituation = "pause_btn";
    engine::WeakRef<PauseUI> self(this);
    ads.ShowRewardedVideo([self] {
        PauseUI* p = self.Get();
        if (!p) return;
        const int reward = RewardCoins();
        auto& client = ClientManager::Instance();
        client.AddCoin(reward, "video");
        QuorlyGame::TAEvent::SendCoinsUpdateEvent(QuorlyGame::TEAEventType::Pause, reward);
        GameScreenCalls::ShowSideLabel();
        // The coins fly to the side label's coin once it has slid in; the label slides
        // out again once they are in.
        Helper::ShowTouchMask(kCoinArrivalSeconds, true);
        // The amount is a parameter and not a capture: a coroutine copies its parameters into its
        // own frame, while captures live in the lambda object, a temporary that is gone by the
        // time the wait ends.
        engine::Routines::Start(nullptr, [](int coins) -> engine::Routine {
            co_await engine::Wait::EndOfFrame();
            Helper::FlyItemIcon(ItemType::coin, coins, [] { GameScreenCalls::HideSideLabel(); });
        }(reward));
        UIManager::Instance().Hide(UIPanelType::Pause);
        auto& counter = client.mAdsMethodsData.PauseCoin;
        if (!counter) counter = AdsMethodData::FaAdData{};
        // Raised before ShowBtnAD, so the schedule is judged with this video counted: a counter at
        // 2 is asked about as 3.
        counter->num += 1;
        client.SaveAdsMethodsData();
        p->ShowBtnAD();
        client.AddWatchNum();
    });
}
