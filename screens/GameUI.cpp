#include "screens/GameUI.h"

#include "data/CommonEvent.h"
#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/ResultAnimManager.h"
#include "solitaire/cards/CardTableLayout.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/control/GamePlayControl.h"
#include "framework/widgets/FlyItemAnim.h"
#include "framework/widgets/DisplayWidgets.h"

namespace {
using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::GameEvent;

void Bind(engine::Transform* root, const char* path, std::function<void()> action) {
    engine::Transform* t = root->Find(path);
    auto* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
    if (!b) {
        engine::Log::Error("GameUI: the template has no button \"", path, "\"");
        return;
    }
    b->onClick.AddListener(std::move(action));
}
}  // namespace

void GameUI::OnInit() {
    resultAnimTrans = transform()->Find("Content/ResultAnim");
    // The card table's controller lives on this panel; it is set up on the first show.
    if (!SolitaireMarlune::GamePlayControl::HasInstance()) {
        engine::GameObject* table = engine::GameObject::Create("GamePlayControl", transform());
        // Scaled and placed for the panel's size by its layout, which also lays the felt under it.
        table->AddComponent<SolitaireMarlune::CardTableLayout>();
        table->AddComponent<SolitaireMarlune::GamePlayControl>();
    }
    engine::WeakRef<GameUI> self(this);
    Bind(transform(), "Content/Bottom/btnUndo", [self] {
        if (auto* ui = self.Get()) ui->OnBtnUndoClick();
    });
    Bind(transform(), "Content/Bottom/btnPause", [self] {
        if (auto* ui = self.Get()) ui->OnBtnPauseClick();
    });
}

void GameUI::OnShow() {
    engine::Messenger::Broadcast(GameEvent::GameUIShow);
    GameController& gc = GameController::Instance();
    gc.mSceneState = eSceneState::game;
    gc.IsGaming = true;
    gc.IsGame = true;
    gc.PlayGameBgm(0);
    mIsCanOpenPause = true;
    // Every show resumes the saved deal or deals a new one.
    auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    if (ctrl.cardSiteList.empty()) ctrl.Init();
    if (ctrl.ResumeGame()) engine::Messenger::Broadcast(Assets::Scripts::Utilities::Event::CommonEvent::CardTypeChange);
}

void GameUI::OnHide() {
    GameController::Instance().IsGaming = false;
    // The deal in play is saved and its clock stopped while the screen is away.
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    engine::Messenger::Broadcast(GameEvent::GameUIHide);
}

bool GameUI::GetIsCanOpenPause() const {
    if (!SolitaireMarlune::GamePlayControl::HasInstance()) return false;
    const auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    return GameController::Instance().IsGaming && mIsCanOpenPause && UIManager::Instance().OnlyGameUI() &&
           !ctrl.isWin && !ResultAnimManager::Instance().mIsResultAnimPlay;
}

void GameUI::OnBtnUndoClick() {
    auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    engine::Messenger::Broadcast(GameEvent::OperateInGame);
    auto& gm = GameManager::Instance();
    if (!gm.UndoEnough() && !gm.InfiniteProps()) {
        // The purchase panel comes later; without a prop the button does nothing.
        engine::Log::Info("GameUI: no undo prop left");
        return;
    }
    if (!ctrl.Clickable()) return;                        // a won or auto-playing deal takes nothing back
    if (!gm.InfiniteProps()) gm.AddUndoProp(-1, "coin");  // it refreshes the prop badges itself
    ctrl.ResetAutoHintCardTimer();
    engine::Messenger::Broadcast(GameEvent::OnBtnUndoClick);
    ctrl.UndoMove();
}

void GameUI::OnBtnPauseClick() {
    if (GetIsCanOpenPause()) UIManager::Instance().Show(UIPanelType::Pause);
}

bool GameUI::OnBack() {
    OnBtnPauseClick();
    return true;
}

GameUI::GameUI() = default;
GameUI::~GameUI() = default;
SolitaireMarlune::GamePlayControl* GameUI::GamePlayControl() const {
    return SolitaireMarlune::GamePlayControl::HasInstance() ? &SolitaireMarlune::GamePlayControl::Instance() : nullptr;
}
void GameUI::OnEnable() {}
void GameUI::OnDisable() {}
void GameUI::ShowMenuPart(bool, bool) {}
void GameUI::AutoPlay() {}
void GameUI::FadeWnd(bool) {}
void GameUI::ChangeMenuPartLayout(bool) {}
void GameUI::SetSkipAnimBtn(bool) {}
void GameUI::ShowHelperBtn() {}
void GameUI::HideHelperBtn() {}
void GameUI::ShowSaveFishTarget(int) {}
void GameUI::HidePlayCardFingerGo() {}
void GameUI::PlayHelpMagic(engine::Vector3) {}
void GameUI::UpdateScore(int, bool) {}
void GameUI::UpdateTime(const std::string&) {}
void GameUI::UpdateMoveNum(int) {}
void GameUI::UpdateUI(const Assets::Scripts::Game::Data::GameData&) {}
void GameUI::OnBtnSettingClick() {}
void GameUI::OnBtnCardStyleClick() {}
void GameUI::OnBtnHelperClick() {}
void GameUI::OnBtnHintClick() {}
void GameUI::UpdateGamePropUI() {}
void GameUI::CheckPropState() {}
void GameUI::AddHint(int) {}
void GameUI::AddUndo(int) {}
void GameUI::PropFlyAnim(const ItemGetAnimInfo&) {}
void GameUI::PlayHintAnim() {}
void GameUI::StopHintAnim() {}
void GameUI::PrepareItemFly(const std::vector<ItemGetAnimInfo>& infos) { UIBase::PrepareItemFly(infos); }
void GameUI::GetItemAnim(ItemType, int) {}
void GameUI::GetItemAllAnim(ItemType) {}
engine::Vector3 GameUI::GetCoinPos() { return {}; }
void GameUI::ShowSideLabel() {}
void GameUI::HideSideLabel() {}
void GameUI::UpdateSideLabel() {}
void GameUI::CoinChangeAnim(int, float, bool) {}
void GameUI::SaveFishMaskFadeIn(float, float) {}
void GameUI::SaveFishMaskFadeOut(float, float) {}
void GameUI::ShowHintFrame() {}
void GameUI::HideHintFrame() {}
void GameUI::Update() { UIBase::Update(); }
