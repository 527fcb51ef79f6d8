#include "home/HomeFuncBarUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "data/CommonEvent.h"
#include "data/HomeEvent.h"
#include "data/ItemType.h"
#include "data/records/ClientManager.h"
#include "effects/CoinBar.h"
#include "engine/events/Messenger.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameController.h"
#include "framework/IBGCamera.h"
#include "framework/ui/UIManager.h"
#include "services/TAEvent.h"

using Assets::Scripts::Utilities::Event::CommonEvent;

void HomeFuncBarUI::OnInit() {
    imgCoin = transform()->Find("Top/imgCoin");
    keyImg = transform()->Find("Top/keyImg");
    if (engine::Transform* t = transform()->Find("Top/txtCoin"))
        txtCoin = t->gameObject()->GetComponent<engine::Text>();
    coinBar = gameObject()->GetComponentInChildren<CoinBar>(true);
    if (engine::Transform* t = transform()->Find("Top/txtKey"))
        keyNumText = t->gameObject()->GetComponent<engine::Text>();
    UpdateKeyText();
    if (!listening_) {
        listening_ = true;
        // The coin arrivals of the flights (item type coin only) are counted by the bar.
        engine::WeakRef<HomeFuncBarUI> self(this);
        engine::Messenger::AddListener<ItemType, int>(
            CommonEvent::ItemGetAnimFinish,
            [self](ItemType type, int num) {
                HomeFuncBarUI* bar = self.Get();
                if (bar && type == ItemType::coin && bar->coinBar) bar->coinBar->AddCoin(num);
                if (bar && type == ItemType::key) bar->AddKey(num);
            },
            this);
        engine::Messenger::AddListener<ItemType, int>(
            CommonEvent::ItemGetAnimOnceFinish,
            [self](ItemType type, int num) {
                HomeFuncBarUI* bar = self.Get();
                if (bar && type == ItemType::coin && bar->coinBar) bar->coinBar->AddCoinOnce(num);
            },
            this);
    }
    homeBtnGuideTrans = transform()->Find("Bottom/homeBtnGuideTrans");
    leaderBoardBtnGuideTrans = transform()->Find("Bottom/leaderBoardBtnGuideTrans");
    sceneBtnGuideTrans = transform()->Find("Bottom/sceneBtnGuideTrans");
    btnHomeTrans = transform()->Find("Bottom/btnStart");
    if (engine::Transform* t = btnHomeTrans.Get()) animBtnHome = t->gameObject()->GetComponent<engine::StateAnimator>();
    if (engine::Transform* t = transform()->Find("Top/BtnOption")) {
        if (auto* b = t->gameObject()->GetComponent<engine::Button>()) {
            engine::WeakRef<HomeFuncBarUI> self(this);
            b->onClick.AddListener([self] {
                if (auto* bar = self.Get()) bar->OnBtnSettingClick();
            });
        }
    }
    // The daily-challenge button opens the calendar, made before its first show.
    if (engine::Transform* t = transform()->Find("Bottom/btnDailyChallenge")) {
        if (auto* b = t->gameObject()->GetComponent<engine::Button>()) {
            b->onClick.AddListener([] {
                UIManager& ui = UIManager::Instance();
                if (ui.GetUI(UIPanelType::DailyChallenge, true)) ui.Show(UIPanelType::DailyChallenge);
            });
        }
    }
    if (engine::Transform* t = transform()->Find("Bottom/btnStart")) {
        if (auto* b = t->gameObject()->GetComponent<engine::Button>()) {
            engine::WeakRef<HomeFuncBarUI> self(this);
            b->onClick.AddListener([self] {
                if (auto* bar = self.Get()) bar->OnBtnHomeClick(0);
            });
        }
    }
}

void HomeFuncBarUI::UpdateKeyText() {
    keyNum = ClientManager::HasInstance() ? ClientManager::Instance().unlockFishData.keyNum : 0;
    if (engine::Text* t = keyNumText.Get()) t->text = std::to_string(keyNum);
}

void HomeFuncBarUI::AddKey(int num) {
    // Counts up to the saved keys, never past them (a bar prepared after the keys were
    // saved already shows them).
    const int saved = ClientManager::HasInstance() ? ClientManager::Instance().unlockFishData.keyNum : keyNum + num;
    keyNum = std::min(keyNum + num, saved);
    if (engine::Text* t = keyNumText.Get()) t->text = std::to_string(keyNum);
}

void HomeFuncBarUI::ShowHomeEffect(bool show) {
    if (engine::Transform* fx = transform()->Find("Bottom/btnStart/effect")) fx->gameObject()->SetActive(show);
}

void HomeFuncBarUI::OnShow() {
    SetLevelType();
    RefreshCoin();
}

void HomeFuncBarUI::OnHide() {
    if (CoinBar* bar = coinBar.Get()) bar->ClearEffect();
}

void HomeFuncBarUI::OnDestroy() {
    engine::Messenger::RemoveOwner(this);
    UIBase::OnDestroy();
}

void HomeFuncBarUI::ShowBottom(bool show, bool /*isAnim*/) {
    auto* bottom = dynamic_cast<engine::RectTransform*>(transform()->Find("Bottom"));
    if (!bottom) return;
    const float y = bottom->anchoredPosition().y;
    if (show && y < -20) bottom->SetAnchoredPosition({0, 0});
    if (!show && y > -300) bottom->SetAnchoredPosition({0, -320});
}

void HomeFuncBarUI::SetLevelType() { GameController::Instance().mLevelType = QuorlyGame::Define::LevelType::NORMAL; }

void HomeFuncBarUI::RefreshCoin() {
    engine::Text* text = txtCoin.Get();
    if (!text) return;
    // Before start-up has set the shown count the bar shows the balance.
    int shown = CoinBar::coinNum;
    if (shown < 0 && ClientManager::HasInstance())
        shown = static_cast<int>(std::floor(ClientManager::Instance().mUserData.Coin));
    text->text = std::to_string(shown);
}

engine::Vector3 HomeFuncBarUI::GetCoinPos() const {
    if (const CoinBar* bar = coinBar.Get()) return bar->GetIconPos();
    if (engine::Transform* icon = imgCoin.Get()) return icon->position();
    return transform()->position();
}

void HomeFuncBarUI::OnBtnSettingClick() { UIManager::Instance().Show(UIPanelType::Setting); }

void HomeFuncBarUI::OnBtnHomeClick(int /*goType*/) {
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::HomeEvent::homeBtnClick);
    if (ClientManager::Instance().mGameEventData.completeDeals == 1)
        QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("level2_start");
    auto& ui = UIManager::Instance();
    ui.Hide(UIPanelType::Home);
    ui.Hide(UIPanelType::HomeFuncBar);
    // The game screen deals the deal of the current level type when it shows.
    GameController& gc = GameController::Instance();
    if (mFirstLevelType == -1) mFirstLevelType = static_cast<int>(gc.mLevelType);
    // The background zooms in and shows the game panel after it (at once without a background).
    if (IBGCamera* background = gc.bgCamera.Get()) background->LoadGame();
    else ui.Show(UIPanelType::Game);
}
