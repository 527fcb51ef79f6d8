#include "screens/ResultUI.h"

#include <cstdio>
#include <string>

#include "data/records/ClientManager.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/routine/Routine.h"
#include "effects/HelperTips.h"
#include "framework/GameController.h"
#include "framework/IBGCamera.h"
#include "framework/HelperAdRate.h"
#include "framework/ui/UIManager.h"
#include "solitaire/control/GameManager.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"
#include "solitaire/control/GamePlayControl.h"

namespace {
std::string Clock(int seconds) {
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}
}  // namespace

void ResultUI::OnInit() {
    engine::Transform* t = transform()->Find("btnContinue");
    auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        engine::Log::Error("ResultUI: the template has no button \"btnContinue\"");
        return;
    }
    engine::WeakRef<ResultUI> self(this);
    b->onClick.AddListener([self] {
        if (auto* r = self.Get()) r->Continue();
    });
    engine::Transform* ad = transform()->Find("Content/btnWatchAD");
    if (auto* adButton = ad ? ad->gameObject()->GetComponent<engine::Button>() : nullptr) {
        adButton->onClick.AddListener([self] {
            if (auto* r = self.Get()) r->OnBtnWatchAD();
        });
    }
}

void ResultUI::OnBtnWatchAD() {
    QuorlySDK::AdSdk& ads = QuorlySDK::AdSdk::Instance();
    if (!ads.IsVideoReady()) {
        Helper::ShowTipsPopup("No video is ready yet. Please try again later.", false);
        return;
    }
    GameController::Instance().mAdSituation = "result_btn";
    engine::WeakRef<ResultUI> self(this);
    ads.ShowRewardedVideo([self] {
        ResultUI* r = self.Get();
        if (!r || r->isWatchAD != 1) return;
        r->isWatchAD = 2;
        const int total = r->lastCoins * Helper::dailyADRate;
        ClientManager::Instance().AddCoin(total - r->lastCoins, "video");
        r->SetText("Content/txtCoins", "+" + std::to_string(total) + " coins");
        if (engine::Transform* ad = r->transform()->Find("Content/btnWatchAD")) ad->gameObject()->SetActive(false);
        QuorlyGame::TAEvent::SendEvent("resource_coin",
                                       {{"change_type", "LevelDouble"}, {"change_num", total - r->lastCoins}});
    });
}

void ResultUI::SetText(const char* path, const std::string& value) {
    engine::Transform* t = transform()->Find(path);
    if (auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) text->text = value;
}

void ResultUI::OnShow() {
    using Assets::Scripts::Game::Logic::GameManager;
    // The tank zooms back to rest while the result screen is up.
    if (IBGCamera* background = GameController::Instance().bgCamera.Get())
        (void)background->LoadMain(static_cast<int>(UIPanelType::Result));
    auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    auto& gm = GameManager::Instance();
    lastCoins = 0;
    if (ctrl.prepareSetWin) {
        // The win is booked in one commit of the store: the cleared deal, the statistics,
        // the level, the coins and the counters land together or not at all, so a kill at
        // any moment leaves the deal either still to win or won once.
        engine::PlayerPrefs::Transaction booking;
        ctrl.SetWinData(true);
        ctrl.prepareSetWin = false;
        lastCoins = gm.GetTimePrizeCoin() + gm.GetMovePrizeCoin();
        auto& client = ClientManager::Instance();
        client.AddCoin(lastCoins, "win");
        QuorlyGame::TAEvent::SendCoinsUpdateEvent(QuorlyGame::TEAEventType::Level, lastCoins);
        client.mUserData.completeDeals += 1;
        client.SaveUserData();
        client.mGameEventData.completeDeals += 1;
        client.SaveGameEventData();
        // Each counted deal reports whether the maker's own promotion is being shown.
        QuorlyGame::TAEvent::SendShowSelfADEvent(QuorlySDK::AdSdk::Instance().IsShowSelfAd() ? "TRUE" : "FALSE");
    }
    const auto& record = gm.GameData();
    lastScore = record.score;
    lastMoves = record.moveNum;
    lastSeconds = record.timeElapse;
    SetText("Content/txtScore", "Score  " + std::to_string(lastScore));
    SetText("Content/txtMoves", "Moves  " + std::to_string(lastMoves));
    SetText("Content/txtTime", "Time  " + Clock(lastSeconds));
    SetText("Content/txtCoins", "+" + std::to_string(lastCoins) + " coins");
    // A won deal offers its coins doubled for a rewarded video, where ads are served.
    isWatchAD = lastCoins > 0 && QuorlySDK::AdSdk::Instance().IsAdConfInited() ? 1 : 0;
    Helper::dailyADRate = isWatchAD ? 2 : 1;
    if (isWatchAD) QuorlyGame::TAEvent::SendEvent("ad_exposure", {{"ad_scene", "complete"}});
    if (engine::Transform* ad = transform()->Find("Content/btnWatchAD")) ad->gameObject()->SetActive(isWatchAD == 1);
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::GameEvent::ResultUIShow);
    QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("victory_popup");
}

void ResultUI::Continue() {
    QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("victory_close");
    UIManager::Instance().Hide(UIPanelType::Result);
}

bool ResultUI::OnBack() {
    Continue();
    return true;
}

void ResultUI::OnAfterHide() {
    // Leaving the result screen shows the home screen again.
    UIManager::Instance().HideGameToMainWnd();
}
