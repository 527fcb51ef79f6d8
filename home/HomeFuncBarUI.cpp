#include "home/HomeFuncBarUI.h"

#include <cmath>
#include <string>

#include "data/HomeEvent.h"
#include "data/records/ClientManager.h"
#include "engine/events/Messenger.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/GameController.h"
#include "framework/IBGCamera.h"
#include "framework/ui/UIManager.h"

void HomeFuncBarUI::OnInit() {
    imgCoin = transform()->Find("Top/imgCoin");
    if (engine::Transform* t = transform()->Find("Top/txtCoin"))
        txtCoin = t->gameObject()->GetComponent<engine::Text>();
    homeBtnGuideTrans = transform()->Find("Bottom/homeBtnGuideTrans");
    leaderBoardBtnGuideTrans = transform()->Find("Bottom/leaderBoardBtnGuideTrans");
    sceneBtnGuideTrans = transform()->Find("Bottom/sceneBtnGuideTrans");
    btnHomeTrans = transform()->Find("Bottom/btnStart");
    if (engine::Transform* t = btnHomeTrans.Get()) animBtnHome = t->gameObject()->GetComponent<engine::StateAnimator>();
    if (engine::Transform* t = transform()->Find("Bottom/btnStart")) {
        if (auto* b = t->gameObject()->GetComponent<engine::Button>()) {
            engine::WeakRef<HomeFuncBarUI> self(this);
            b->onClick.AddListener([self] {
                if (auto* bar = self.Get()) bar->OnBtnHomeClick(0);
            });
        }
    }
}

void HomeFuncBarUI::ShowHomeEffect(bool show) {
    if (engine::Transform* fx = transform()->Find("Bottom/btnStart/effect")) fx->gameObject()->SetActive(show);
}

void HomeFuncBarUI::OnShow() {
    SetLevelType();
    RefreshCoin();
    if (!coinListener_) {
        engine::WeakRef<HomeFuncBarUI> self(this);
        coinListener_ = ClientManager::Instance().coinChangeEvent.Add([self](int) {
            if (auto* bar = self.Get()) bar->RefreshCoin();
        });
    }
}

void HomeFuncBarUI::OnHide() {
    if (coinListener_ && ClientManager::HasInstance()) ClientManager::Instance().coinChangeEvent.Remove(coinListener_);
    coinListener_ = 0;
}

void HomeFuncBarUI::OnDestroy() {
    OnHide();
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
    if (!text || !ClientManager::HasInstance()) return;
    const double coins = ClientManager::Instance().mUserData.Coin;
    text->text = std::to_string(static_cast<long long>(std::floor(coins)));
}

void HomeFuncBarUI::OnBtnHomeClick(int /*goType*/) {
    engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::HomeEvent::homeBtnClick);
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
