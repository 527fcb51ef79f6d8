/*
 * Runs the pause menu of a deal. Retry, home and close note their choice in action and hide the
 * panel, and OnAfterHide carries it out once the menu is gone; a new deal instead hides the panel
 * with no action and starts from a timer. busy_ refuses further clicks while a delayed choice is
 * pending. The isGiveUp flag of GamePlayControl marks a dead deal, which cannot be resumed: it
 * takes away the close button and makes OnAfterHide discard the deal.
 */
#include "screens/GameMenuUI.h"

#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/GameScreenCalls.h"
#include "screens/PanelButtons.h"
#include "screens/ScreenTimers.h"
#include "services/TAEvent.h"
#include "solitaire/control/GamePlayControl.h"

namespace {
using Assets::Scripts::Utilities::Event::GameEvent;
using SolitaireMarlune::GamePlayControl;
constexpr const char* kBox = "Content/Center/Box/";

// Gives null for a missing object or a transform of another kind; AnchoredOf then returns (0, 0)
// and SetAnchoredY does nothing.
engine::RectTransform* RectOf(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
engine::Vector2 AnchoredOf(engine::GameObject* go) {
    engine::RectTransform* r = RectOf(go);
    return r ? r->anchoredPosition() : engine::Vector2{};
}
void SetAnchoredY(engine::GameObject* go, float y) {
    if (engine::RectTransform* r = RectOf(go)) r->SetAnchoredPosition({r->anchoredPosition().x, y});
}
// Retry and new deal share this id, so OnShow can cancel whichever is pending with one call.
constexpr int kButtonTimer = 5501;

// Empty when there is no control or no current round.
std::string RoundId() {
    if (!GamePlayControl::HasInstance()) return {};
    const auto round = GamePlayControl::Instance().GetCurrentRound();
    return round ? round->roundId : std::string();
}
}  // namespace

void GameMenuUI::OnInit() {
    engine::Transform* root = transform();
    const std::string box = kBox;
    btnRetry = PanelButtons::Node(root, "GameMenuUI", box + "btnRetry");
    btnHome = PanelButtons::Node(root, "GameMenuUI", box + "btnHome");
    btnClose = PanelButtons::Node(root, "GameMenuUI", box + "btnClose");
    btnNewDeal = PanelButtons::Node(root, "GameMenuUI", box + "btnNewDeal");
    btnCloseNormal = PanelButtons::Node(root, "GameMenuUI", box + "btnClose/Img1");
    titleNormal = PanelButtons::Node(root, "GameMenuUI", box + "Title/Text1");
    txtHint = PanelButtons::Node(root, "GameMenuUI", box + "txtHint");
    // Read here, before OnShow can move the buttons, as these are the template positions it
    // returns to.
    mRetryPos = AnchoredOf(btnRetry.Get());
    mNewDealPos = AnchoredOf(btnNewDeal.Get());
    if (engine::Transform* t = root->Find("Content/Center/Box")) rect = dynamic_cast<engine::RectTransform*>(t);
    if (engine::RectTransform* r = rect.Get()) mInitSize = r->sizeDelta();
    engine::WeakRef<GameMenuUI> self(this);
    // Makes a click handler from a member function; it holds the panel weakly and does nothing
    // once the panel is gone.
    auto on = [self](void (GameMenuUI::*m)()) {
        return [self, m] {
            if (auto* p = self.Get()) (p->*m)();
        };
    };
    PanelButtons::Bind(root, "GameMenuUI", box + "btnRetry", on(&GameMenuUI::OnBtnRetryClick));
    PanelButtons::Bind(root, "GameMenuUI", box + "btnHome", on(&GameMenuUI::OnBtnHomeClick));
    PanelButtons::Bind(root, "GameMenuUI", box + "btnClose", on(&GameMenuUI::OnBtnCloseClick));
    PanelButtons::Bind(root, "GameMenuUI", box + "btnNewDeal", on(&GameMenuUI::OnBtnNewDealClick));
}

bool GameMenuUI::GiveUpMode() const { return GamePlayControl::HasInstance() && GamePlayControl::Instance().isGiveUp; }

// Starts by undoing what an earlier opening left: a pending button timer, the busy mark and the
// first-deal layout. Skipping the layout reset would keep the small box after the first deal has
// been completed.
void GameMenuUI::OnShow() {
    busy_ = false;
    ScreenTimers::Cancel(this, kButtonTimer);
    PanelButtons::SetActive(btnClose.Get(), !GiveUpMode());
    PanelButtons::SetActive(btnHome.Get(), true);
    PanelButtons::SetActive(txtHint.Get(), true);
    SetAnchoredY(btnRetry.Get(), mRetryPos.y);
    SetAnchoredY(btnNewDeal.Get(), mNewDealPos.y);
    if (engine::RectTransform* r = rect.Get()) {
        r->SetSizeDelta(mInitSize);
        // Before the first completed deal the menu offers no way home: the home button and the
        // hint are hidden, the other two buttons move and the box changes its height but keeps its
        // width.
        if (ClientManager::Instance().mGameEventData.completeDeals == 0) {
            PanelButtons::SetActive(btnHome.Get(), false);
            PanelButtons::SetActive(txtHint.Get(), false);
            SetAnchoredY(btnRetry.Get(), kFirstDealRetryY);
            SetAnchoredY(btnNewDeal.Get(), kFirstDealNewDealY);
            r->SetSizeDelta({mInitSize.x, kFirstDealBoxHeight});
        }
    }
    TimeOut();
    // Cleared so that a close without a choice cannot repeat the one from last time.
    action.clear();
    QuorlyGame::TAEvent::SendWindowPopupEvent("menu");
    ShowLevelUI(false);
}

void GameMenuUI::TimeOut() {
    engine::Log::Info("PauseWnd PAUSE_GAME");
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
}

void GameMenuUI::ShowLevelUI(bool isHardLevel) {
    PanelButtons::SetActive(titleNormal.Get(), !isHardLevel);
    PanelButtons::SetActive(btnCloseNormal.Get(), !isHardLevel);
}

void GameMenuUI::OnBtnRetryClick() {
    if (busy_) return;
    busy_ = true;
    Helper::ShowTouchMask(kButtonDelay, true);
    // The menu stays open behind the touch mask for the delay. The fail event is sent before Hide,
    // while the round being given up is still the current one, since RestartGame runs only in
    // OnAfterHide.
    ScreenTimers::Restart(this, kButtonTimer, kButtonDelay, [this] {
        busy_ = false;
        if (GamePlayControl::HasInstance()) GamePlayControl::Instance().SetGameFail();
        QuorlyGame::TAEvent::SendButtonClickEvent("menu", "retry");
        QuorlyGame::TAEvent::SendFailEvent(RoundId());
        // Set before Hide, because OnAfterHide reads it.
        action = "restart";
        UIManager::Instance().Hide(UIPanelType::GameMenu);
    });
}

void GameMenuUI::OnBtnHomeClick() {
    if (busy_) return;
    QuorlyGame::TAEvent::SendButtonClickEvent("menu", "home");
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    action = "home";
    UIManager::Instance().Hide(UIPanelType::GameMenu);
}

void GameMenuUI::OnBtnCloseClick() {
    if (busy_) return;
    QuorlyGame::TAEvent::SendButtonClickEvent("menu", "close");
    // A dead deal has nothing to return to, so closing it means going home.
    action = GiveUpMode() ? "home" : "close";
    UIManager::Instance().Hide(UIPanelType::GameMenu);
}

void GameMenuUI::OnBtnNewDealClick() {
    if (busy_) return;
    // Stays set until the next OnShow, so no other button acts while the menu closes.
    busy_ = true;
    // The menu goes at once, the table waits behind the touch mask; the new deal is
    // dealt once, directly, when the wait is over (the menu is already closed by then).
    action.clear();
    UIManager::Instance().Hide(UIPanelType::GameMenu);
    Helper::ShowTouchMask(kButtonDelay, true);
    // The callback uses no member of the panel, which is already hidden when it runs.
    ScreenTimers::Restart(this, kButtonTimer, kButtonDelay, [] {
        if (GamePlayControl::HasInstance()) GamePlayControl::Instance().SetGameFail();
        QuorlyGame::TAEvent::SendButtonClickEvent("menu", "new_game");
        // Taken before StartNewGame, so both events carry the same id and not that of the new
        // round.
        const std::string rid = RoundId();
        QuorlyGame::TAEvent::SendFailEvent(rid);
        QuorlyGame::TAEvent::SendGameFinishEvent(rid, "new_game");
        engine::Messenger::Broadcast<std::string>(GameEvent::GameStart, "menu");
        if (GamePlayControl::HasInstance()) {
            // The dead deal was discarded when the menu closed; the new one is played.
            auto& ctrl = GamePlayControl::Instance();
            // If this stayed set, the next opening of the menu would treat the new deal as dead
            // and discard it on closing.
            ctrl.isGiveUp = false;
            ctrl.StartNewGame();
        }
        ClientManager::Instance().SaveGameEventData();
    });
}

// With a dead deal the back key leaves the menu open, so the player has to choose a button.
bool GameMenuUI::OnBack() {
    if (!GiveUpMode()) OnBtnCloseClick();
    return true;
}

// The caller must have checked HasInstance. The round id is read before ClearPuzzle discards the
// deal it belongs to.
void GameMenuUI::GiveUpPuzzle() {
    auto& ctrl = GamePlayControl::Instance();
    ctrl.SetGameFail();
    const std::string rid = RoundId();
    QuorlyGame::TAEvent::SendFailEvent(rid);
    QuorlyGame::TAEvent::SendGameFinishEvent(rid, "dead");
    QuorlyGame::TAEvent::SendButtonClickEvent("dead_game", "new_game");
    ctrl.ClearPuzzle();
}

// The parameter is ignored; GiveUpMode decides. Only a dead deal has its flag cleared and
// curLevelState set to -1, while a live one is left without touching either.
void GameMenuUI::GiveUpGame(bool /*isGiveUp*/) {
    auto& client = ClientManager::Instance();
    if (GiveUpMode()) {
        GamePlayControl::Instance().isGiveUp = false;
        client.mGameEventData.curLevelState = -1;
        client.SaveGameEventData();
    }
    UIManager& ui = UIManager::Instance();
    ui.Hide(UIPanelType::Game);
    GameScreenCalls::FishAway();
    // When the main scene is not loaded this way, the home panels are shown directly.
    if (!GameScreenCalls::LoadMain()) {
        ui.Show(UIPanelType::Home);
        ui.Show(UIPanelType::HomeFuncBar);
    }
}

void GameMenuUI::OnAfterHide() {
    // Copied and cleared first, so nothing started below can find the choice again and repeat it.
    const std::string chosen = action;
    action.clear();
    // Has to precede the branches, since restart and home clear the isGiveUp flag it tests. It
    // also runs for a new deal, whose action is empty.
    if (GiveUpMode() && GamePlayControl::HasInstance()) GiveUpPuzzle();
    auto& client = ClientManager::Instance();
    if (chosen == "restart") {
        if (GamePlayControl::HasInstance()) {
            auto& ctrl = GamePlayControl::Instance();
            ctrl.isGiveUp = false;
            ctrl.RestartGame();
        }
        // Counts every restart from this menu, whether or not the deal was dead.
        client.mGameEventData.deadTimes += 1;
        client.SaveGameEventData();
    } else if (chosen == "home") {
        GiveUpGame(true);
    } else if (chosen == "close") {
        engine::Messenger::Broadcast(GameEvent::GameContinue);
        // The idle routine, stopped by the pause, starts again.
        if (GameController::Instance().mSceneState == eSceneState::game)
            engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
    }
}
