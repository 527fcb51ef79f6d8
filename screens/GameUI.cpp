/*
 * Runs the playing screen: OnInit finds the template nodes and wires the buttons, and OnShow hides
 * the parts, then lets CheckGameData choose how the deal starts. That is a fish rescue that takes
 * over for a while, a resumed deal, or a reset followed by a new one. These paths meet in
 * ShowCard, which starts or resumes the cards and reveals the controls. While the panel is shown,
 * messages drive the counters; listeners are grouped under owner keys so one group can be dropped
 * without the others. With no completed deal, the operator panel, settings and card style stay
 * hidden and the how-to-play steps run instead.
 */
#include "screens/GameUI.h"

#include <algorithm>
#include <cmath>

#include "data/CommonEvent.h"
#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/CoinBar.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/time/Time.h"
#include "engine/platform/Log.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/StateAnimator.h"
#include "framework/GameController.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/DisplayWidgets.h"
#include "framework/widgets/FlyItemAnim.h"
#include "screens/GameUINodes.h"
#include "screens/GuideController.h"
#include "screens/GuideManager.h"
#include "screens/NoMoreMoveUI.h"
#include "screens/ResultAnimManager.h"
#include "services/AdSdk.h"
#include "services/SdkDialogs.h"
#include "services/TAEvent.h"
#include "solitaire/cards/CardTableLayout.h"
#include "solitaire/control/GameData.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/control/GamePlayControl.h"

namespace {
using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::GameEvent;
using QuorlyGame::EventDefine;
using namespace GameUINodes;

// Tells the caged-fish controller that a resumed first deal runs no rescue.
constexpr const char* kHideUnlockFish = "HideUnlockFish";

SolitaireMarlune::GamePlayControl* Control() {
    // Null when no controller exists, so callers test the result instead of calling Instance() on
    // a missing one.
    return SolitaireMarlune::GamePlayControl::HasInstance() ? &SolitaireMarlune::GamePlayControl::Instance() : nullptr;
}

// Zero marks the first deal, which the branches below treat as the tutorial case.
int CompleteDeals() { return ClientManager::Instance().mGameEventData.completeDeals; }

void SetActive(const engine::WeakRef<engine::GameObject>& go, bool on) {
    // A reference that is empty or whose object is gone is passed over, so callers need not test
    // optional nodes.
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}
void SetActive(const engine::WeakRef<engine::Transform>& t, bool on) {
    if (engine::Transform* tr = t.Get()) tr->gameObject()->SetActive(on);
}

// The panel's fade tweens are keyed by the group they fade.
void FadeGroup(engine::CanvasGroup* group, float to, float seconds, engine::Ease ease, std::function<void()> done) {
    // With no group nothing is started, and done is not called either.
    if (!group) return;
    // A fade still running on this group must go first, or both would write alpha in turn.
    engine::Tween::Kill(group);
    engine::WeakRef<engine::CanvasGroup> ref(group);
    // The start value is read from the group, so a fade interrupted at 0.4 goes on from 0.4
    // instead of jumping.
    auto t = engine::Tween::To([ref] { return ref ? ref->alpha : 0.f; },
                               [ref](float a) {
                                   if (ref) ref->alpha = a;
                               },
                               to, seconds);
    // The group is the target so that Kill(group) finds this tween. The link ties the tween to the
    // weak reference, since the panel can be destroyed in mid-fade.
    t.SetTarget(group).SetEase(ease).SetLink([ref] { return static_cast<bool>(ref); });
    if (done) t.OnComplete(std::move(done));
}

bool PanelConfigured(UIPanelType type) {
    // A panel counts as present when the manager's configuration lists its type; nothing is loaded
    // or shown to find out.
    for (const UIInfo& info : UIManager::Instance().UIInfos)
        if (info.panelType == type) return true;
    return false;
}

}  // namespace

GameUI::GameUI() = default;
GameUI::~GameUI() = default;

SolitaireMarlune::GamePlayControl* GameUI::GamePlayControl() const { return Control(); }

// Must run before the rest of OnInit, which binds buttons through these references. A missing node
// leaves its reference empty, which the users of it check.
void GameUI::FindNodes() {
    engine::Transform* root = transform();
    resultAnimTrans = root->Find("Content/ResultAnim");
    // This group covers Content as a whole and is what FadeWnd fades; the operator panel has a
    // group of its own below, so the two can fade independently.
    if (auto* content = root->Find("Content")) canvasGroup = content->gameObject()->GetComponent<engine::CanvasGroup>();
    top = NodeGo(root, "Content/Top");
    bottom = NodeGo(root, "Content/Bottom");
    center = NodeGo(root, "Content/Center");
    txtScore = NodeText(root, "Content/Top/Score/Num");
    txtTime = NodeText(root, "Content/Top/Time/Num");
    txtMoveNum = NodeText(root, "Content/Top/Moves/Num");
    btnSetting = Node(root, "Content/Top/Setting/Button");
    btnCardStyle = Node(root, "Content/Top/CardStyle/Button");
    btnHelper = Node(root, "Content/Top/Helper/Button");
    operatorPanel = NodeGo(root, "Content/Bottom/OperatorPanel");
    if (operatorPanel) cavansMenuPart = operatorPanel->GetComponent<engine::CanvasGroup>();
    _menuPartLeft = Node(root, "Content/Bottom/OperatorPanel/Left");
    _menuPartRight = Node(root, "Content/Bottom/OperatorPanel/Right");
    // The reference is to the inner Button node. Its parent, the Pause slot, is what
    // ChangeMenuPartLayout moves, and the same holds for undo.
    btnPause = Node(root, "Content/Bottom/OperatorPanel/Pause/Button");
    btnUndo = Node(root, "Content/Bottom/OperatorPanel/Undo/Button");
    btnHint = Node(root, "Content/Bottom/OperatorPanel/Hint/Button");
    hintPropGuide = Node(root, "Content/Bottom/OperatorPanel/Hint/Guide");
    undoPropGuide = Node(root, "Content/Bottom/OperatorPanel/Undo/Guide");
    saveFishPartGo = NodeGo(root, "Content/UITargetBar");
    txtSaveFish = NodeText(root, "Content/UITargetBar/Content/Center/Box/Title");
    saveFishMask = NodeGo(root, "SaveFishMask");
    btnUnlockFish = NodeGo(root, "btnUnlockFish");
    playCardFingerGo = NodeGo(root, "FingerGo");
    _skipResultAnimBtn = NodeGo(root, "Content/SkipResultAnimBtn");
    _tapToContinue_tips = NodeGo(root, "Taptocontinue_tips");
}

void GameUI::OnInit() {
    FindNodes();
    // The card table's controller lives on this panel, drawn above the display's sections
    // and below the panel's full-screen overlays; it is set up on the first show.
    if (!SolitaireMarlune::GamePlayControl::HasInstance()) {
        // The table is created under the panel root, beside Content and not inside it.
        engine::GameObject* table = engine::GameObject::Create("GamePlayControl", transform());
        // Scaled and placed for the panel's size by its layout, which also lays the felt under it.
        table->AddComponent<SolitaireMarlune::CardTableLayout>();
        table->AddComponent<SolitaireMarlune::GamePlayControl>();
        // A new child starts out last, above the overlays. Moving it to the index after Content
        // turns Content, SaveFishMask, FingerGo, table into Content, table, SaveFishMask,
        // FingerGo.
        if (engine::Transform* content = transform()->Find("Content"))
            for (int i = 0; i < transform()->childCount(); ++i)
                if (transform()->GetChild(i) == content) table->transform()->SetSiblingIndex(i + 1);
    }
    HideHelperBtn();
    if (engine::Transform* part = transform()->Find("Content/BottomPart")) part->gameObject()->SetActive(true);

    // The button and event callbacks outlive this function and may outlive the panel, so they hold
    // a weak reference and do nothing once it is gone.
    engine::WeakRef<GameUI> self(this);
    auto bind = [&](const engine::WeakRef<engine::Transform>& t, const char* what, void (GameUI::*handler)()) {
        engine::Button* b = t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
        // A missing button is logged and skipped, and the remaining buttons are still bound.
        if (!b) {
            engine::Log::Error("GameUI: the template has no button for ", what);
            return;
        }
        b->onClick.AddListener([self, handler] {
            if (GameUI* ui = self.Get()) (ui->*handler)();
        });
    };
    bind(btnSetting, "settings", &GameUI::OnBtnSettingClick);
    bind(btnHelper, "the rules helper", &GameUI::OnBtnHelperClick);
    bind(btnPause, "pause", &GameUI::OnBtnPauseClick);
    bind(btnUndo, "undo", &GameUI::OnBtnUndoClick);
    bind(btnHint, "hint", &GameUI::OnBtnHintClick);
    bind(btnCardStyle, "card style", &GameUI::OnBtnCardStyleClick);
    // The full-size skip button and the "tap to continue" text share this handler, so either one
    // ends the result animation.
    auto skip = [self] {
        if (GameUI* ui = self.Get()) ui->SetAnimFinished(true);
    };
    if (engine::GameObject* go = _skipResultAnimBtn.Get())
        if (auto* b = go->GetComponent<engine::Button>()) b->onClick.AddListener(skip);
    if (engine::Transform* t = transform()->Find("Taptocontinue_tips/tips/txtContinue"))
        if (auto* b = t->gameObject()->GetComponent<engine::Button>()) b->onClick.AddListener(skip);

    FindPropNodes();
    FindSideLabelNodes();
    if (auto& hook = GameUIHooks::Get().fishUnlockInit) hook(btnUnlockFish.Get());
    // The operator panel follows the left-handed setting as soon as it changes.
    leftHandListener_ = ClientManager::Instance().leftHandChangeEvent.Add([self] {
        if (GameUI* ui = self.Get()) ui->ChangeMenuPartLayout(ClientManager::Instance().mSettingData.leftHand == 1);
    });
}

void GameUI::OnDestroy() {
    // The client manager may already be gone at shutdown, so it is asked for only if it still
    // exists. A handle of 0 means nothing is registered, which makes a second call harmless.
    if (leftHandListener_ && ClientManager::HasInstance())
        ClientManager::Instance().leftHandChangeEvent.Remove(leftHandListener_);
    leftHandListener_ = 0;
}

// --- listeners ---

void GameUI::OnEnable() {
    using engine::Messenger;
    // Listeners owned by this last from enable to disable; those that belong to a single showing
    // are added in SubscribeShown under another key.
    Messenger::AddListener<>(
        GameEvent::UpdatePropUI, [this] { UpdateGamePropUI(); }, this);
    Messenger::AddListener<ItemType, int>(
        CommonEvent::ItemGetAnimFinish, [this](ItemType t, int n) { GetItemAnim(t, n); }, this);
    Messenger::AddListener<ItemType>(
        CommonEvent::ItemGetAnimAllFinish, [this](ItemType t) { GetItemAllAnim(t); }, this);
    Messenger::AddListener<>(
        GameEvent::FishSayHint, [this] { ShowHintFrame(); }, this);
    Messenger::AddListener<>(
        GameEvent::LongTimeNoOperateInGame, [this] { PlayHintAnim(); }, this);
    Messenger::AddListener<>(
        EventDefine::START_GAME_ANIM_FINISHED, [this] { OnStartGameAnimFinished(); }, this);
}

void GameUI::OnDisable() {
    // The lambdas capture the raw panel pointer, so no group may stay registered once the panel is
    // disabled. Each owner key has to be removed separately, because removing this does not cover
    // the keys made from member addresses.
    engine::Messenger::RemoveOwner(this);
    engine::Messenger::RemoveOwner(&shownListeners_);
    engine::Messenger::RemoveOwner(&howToPlayListener_);
    engine::Messenger::RemoveOwner(&stopHintListener_);
    engine::Messenger::RemoveOwner(&hintFrameListener_);
}

void GameUI::SubscribeShown() {
    using engine::Messenger;
    // The member serves as a key through its address; its value is not read.
    const void* owner = &shownListeners_;
    // Clearing the group first keeps a second show without a hide from doubling it, which would
    // handle each update twice.
    Messenger::RemoveOwner(owner);
    Messenger::AddListener<int>(
        GameEvent::MoveNumUpdated, [this](int n) { UpdateMoveNum(n); }, owner);
    Messenger::AddListener<std::string>(
        GameEvent::TimeUpdated, [this](const std::string& t) { UpdateTime(t); }, owner);
    Messenger::AddListener<int, bool>(
        GameEvent::ScoreUpdated, [this](int s, bool anim) { UpdateScore(s, anim); }, owner);
    // This message carries a whole snapshot and refreshes score, moves and time together, while
    // the three above each change one counter.
    Messenger::AddListener<Assets::Scripts::Game::Data::GameData>(
        GameEvent::GameManagerUpdated, [this](const Assets::Scripts::Game::Data::GameData& d) { UpdateUI(d); }, owner);
    Messenger::AddListener<>(
        GameEvent::PlayAutoCard, [this] { HideAllButton(); }, owner);
    Messenger::AddListener<>(
        GameEvent::PlayResultAnim, [this] { HideAllButton(); }, owner);
    Messenger::AddListener<>(
        GameEvent::DoUndoMove,
        [this] {
            if (auto* e = effectBtnUndo.Get()) e->Play();
        },
        owner);
    Messenger::AddListener<float, float>(
        GameEvent::SaveFishMaskFadeIn, [this](float a, float t) { SaveFishMaskFadeIn(a, t); }, owner);
    Messenger::AddListener<float, float>(
        GameEvent::SaveFishMaskFadeOut, [this](float a, float t) { SaveFishMaskFadeOut(a, t); }, owner);
}

void GameUI::UnsubscribeShown() { engine::Messenger::RemoveOwner(&shownListeners_); }

// --- show and hide ---

void GameUI::OnShow() {
    GameController& gc = GameController::Instance();
    auto& hooks = GameUIHooks::Get();
    // 1. The deal controller is set up on the first show only.
    if (auto* ctrl = Control(); ctrl && ctrl->cardSiteList.empty()) ctrl->Init();
    // 2-4.
    SubscribeShown();
    // Sent after SubscribeShown, so counter updates broadcast in reply already reach this panel.
    engine::Messenger::Broadcast(GameEvent::GameUIShow);
    GameManager::Instance().GameUIShow();
    UpdateGamePropUI();
    // 6. The rating prompt is not offered to a player who has been playing long enough.
    auto& rate = QuorlySDK::RateController::Instance();
    // With a threshold of 5, a player with 5 completed deals is marked as rated and one with 4 is
    // not.
    if (!rate.IsShowRate() && CompleteDeals() >= DataManager::Instance().ADPopDealNum) rate.SetIsRated(true);
    // 7. Input stays blocked until the cards are shown.
    Helper::ShowTouchMask(0, false);
    CheckPropState();
    // 9.
    SetActive(saveFishPartGo, false);
    SetActive(sideHolder, false);
    SetActive(btnUnlockFish, false);
    SetSkipAnimBtn(false);
    // Stays false until ShowCard, so the back key cannot open the menu before there is a deal to
    // pause.
    mIsCanOpenPause = false;
    // 10-13.
    gc.IsGaming = true;
    gc.IsGame = true;
    gc.mSceneState = eSceneState::game;
    if (hooks.directorState) hooks.directorState(1);
    SetActive(btnSetting, false);
    SetActive(btnCardStyle, false);
    gc.PlayGameBgm(0);
    if (hooks.hideHomeFuncBarPanels) hooks.hideHomeFuncBarPanels();
    // 14-16.
    ShowMenuPart(false, false);
    SetActive(saveFishPartGo, false);
    SetActive(bottom, false);
    SetActive(top, false);
    SetActive(center, false);
    if (auto* g = canvasGroup.Get()) {
        // A fade left over from the last hide or show would raise or lower alpha again after it is
        // set to 0.
        engine::Tween::Kill(g);
        g->alpha = 0;
    }
    // Automatic hints stay off during the preparation; ShowCard sets them from the player's
    // setting.
    if (auto* ctrl = Control()) ctrl->SetAutoHintSwitch(false);
    // Comes last because it may call ShowCard at once, and the hiding above would otherwise undo
    // what that reveals.
    CheckGameData();
}

void GameUI::CheckGameData() {
    auto* ctrl = Control();
    // Without a controller the deal counts as not saved.
    const bool saved = ctrl && ctrl->GetGameIsOld();
    isUnlockFish = false;
    // A rescue is possible only before the first completed deal and only when no deal is saved.
    // The hook's answer then decides whether it really runs; without a hook the deal starts
    // directly.
    if (CompleteDeals() == 0) {
        if (saved) {
            engine::Messenger::Broadcast<bool>(kHideUnlockFish, false);
        } else if (auto& show = GameUIHooks::Get().fishUnlockShow) {
            isUnlockFish = show();
        }
    }
    GameController::Instance().IsInterstitial = false;
    if (isUnlockFish) {
        // The cards are shown when the rescue calls ShowSaveFishTarget.
        engine::Messenger::Broadcast(GameEvent::ResetGameData);
        return;
    }
    // A saved deal goes to ShowCard without the ResetGameData broadcast that the other two paths
    // send.
    if (saved) {
        ShowCard();
        // The prepared step of a resumed deal.
        engine::WeakRef<GameUI> self(this);
        // The weak reference is passed as a parameter, not captured: a coroutine keeps its
        // parameters in its own frame, while the captures of this temporary lambda would be gone
        // after the first suspension.
        engine::Routines::Start(this, [](engine::WeakRef<GameUI> s) -> engine::Routine {
            co_await engine::Wait::Seconds(0.25);
            if (s) engine::Messenger::Broadcast(GameEvent::GamePrepareFinished);
        }(self));
        return;
    }
    // The reset has to precede ShowCard, because ShowCard calls ResumeGame and needs the data
    // already cleared for a new deal.
    engine::Messenger::Broadcast(GameEvent::ResetGameData);
    ShowCard();
}

void GameUI::ShowCard() {
    auto* ctrl = Control();
    mIsCanOpenPause = true;
    SetActive(bottom, true);
    SetActive(top, true);
    SetActive(center, true);
    FadeWnd(true);
    // Read before ResumeGame, so the tutorial branch below judges the deal as it was on entry.
    const bool saved = ctrl && ctrl->GetGameIsOld();
    const bool dealt = ctrl ? ctrl->ResumeGame() : false;
    // When ResumeGame returns true, input stays blocked for one more second and the operator panel
    // waits for OnStartGameAnimFinished. Otherwise there is no animation to wait for, so the mask
    // goes and the panel appears at once.
    if (dealt) {
        engine::Messenger::Broadcast(CommonEvent::CardTypeChange);
        engine::Routines::Start(this, []() -> engine::Routine {
            co_await engine::Wait::Seconds(1);
            Helper::HideTouchMask();
        }());
    } else {
        Helper::HideTouchMask();
        ShowMenuPart(true, false);
    }
    ClientManager& client = ClientManager::Instance();
    ChangeMenuPartLayout(client.mSettingData.leftHand == 1);
    if (ctrl) ctrl->SetAutoHintSwitch(client.mSettingData.autoGuide == 1);
    if (CompleteDeals() > 0) {
        SetActive(btnCardStyle, true);
        SetActive(btnSetting, true);
        HideHelperBtn();
    } else {
        SetActive(btnSetting, false);
        SetActive(btnCardStyle, false);
        if (saved) {
            auto& finished = GameUIHooks::Get().howToPlayGuideFinished;
            // If the hook is missing, the guide counts as unfinished and is shown again.
            if (finished && finished()) {
                ShowHelperBtn();
            } else {
                HideHelperBtn();
                PopHowToPlayUI();
            }
        } else {
            HideHelperBtn();
            const void* owner = &howToPlayListener_;
            engine::Messenger::RemoveOwner(owner);
            // Works once, since PopHowToPlayUI removes it. OnHide removes it too, so leaving
            // during the deal animation does not open the tutorial later.
            engine::Messenger::AddListener<>(
                EventDefine::START_GAME_ANIM_FINISHED, [this] { PopHowToPlayUI(); }, owner);
        }
    }
    // 6. The side coin label starts from the balance.
    const int coins = static_cast<int>(client.mUserData.Coin);
    // The text and the fly-in item are both set to the same balance, so coins that arrive later
    // count from the number on display.
    if (auto* t = txtCoin.Get()) t->text = std::to_string(coins);
    if (coinFlyItem) coinFlyItem->SetText(coins);
    UpdateSideLabel();
    // 7.
    QuorlySDK::AdSdk::Instance().ShowBanner();
    if (auto& move = GameUIHooks::Get().startGamingMove) move();
    if (ctrl) ctrl->ResetAutoHintCardTimer();
}

void GameUI::ShowSaveFishTarget(int /*type*/) {
    engine::Routines::Start(this, ShowSaveFishTargetTask(), "saveFishTarget");
}

engine::Routine GameUI::ShowSaveFishTargetTask() {
    // The panel fades in here without mIsCanOpenPause being set, so the pause check keeps refusing
    // until ShowCard. With the target bar shown, that is 2 + 0.67 = 2.67 s later.
    SetActive(bottom, true);
    SetActive(top, true);
    SetActive(center, true);
    FadeWnd(true);
    if (ClientManager::Instance().mUserData.completeDeals == 0 && saveFishPartGo) {
        engine::AudioManager::Get().PlaySound("targetPopup");
        saveFishPartGo->SetActive(true);
        co_await engine::Wait::Seconds(2);
        // The node is tested again after the wait, as it may have been destroyed meanwhile.
        if (auto* a = saveFishPartGo ? saveFishPartGo->GetComponent<engine::StateAnimator>() : nullptr)
            a->SetTrigger("close");
        // Gives the close trigger time to play before the bar is switched off.
        co_await engine::Wait::Seconds(0.67);
        SetActive(saveFishPartGo, false);
    }
    if (auto* ctrl = Control()) ctrl->SetAutoHintSwitch(ClientManager::Instance().mSettingData.autoGuide == 1);
    ShowCard();
}

void GameUI::OnStartGameAnimFinished() {
    // A deal animation ended while the panel is enabled: the operator panel comes in and
    // the tutorials may start.
    ShowMenuPart(true, true);
    // A new deal reports that it is prepared from here, when its animation ends; a resumed one
    // does so from the timer in CheckGameData.
    engine::Messenger::Broadcast(GameEvent::GamePrepareFinished);
}

void GameUI::PopHowToPlayUI() {
    engine::Messenger::RemoveOwner(&howToPlayListener_);
    // Evaluated now and handed to the routine, so a change during the wait does not alter the
    // delay: 0.4 s for a saved deal, 0.2 s for a new one.
    const bool saved = Control() && Control()->GetGameIsOld();
    engine::Routines::Start(this, PopHowToPlayUITask(saved), "howToPlay");
}

engine::Routine GameUI::PopHowToPlayUITask(bool saved) {
    // Blocks taps during the short delay, so the player cannot move a card just before the
    // tutorial opens.
    Helper::ShowTouchMask(0, false);
    co_await engine::Wait::Seconds(saved ? 0.4 : 0.2);
    Helper::HideTouchMask();
    if (auto& show = GameUIHooks::Get().showHowToPlay) show(0);
    GuideManager::Instance().SetGuideEvent(GuideManager::GuideEvent::GuideToHowToPlay, "1");
}

void GameUI::OnHide() {
    // The counters stop listening before PAUSE_GAME and GameUIHide go out, so messages sent in
    // reply no longer touch this panel.
    UnsubscribeShown();
    engine::Messenger::RemoveOwner(&howToPlayListener_);
    ReleaseHelpMagic();
    GameController::Instance().IsGaming = false;
    QuorlySDK::AdSdk::Instance().HideBanner();
    QuorlyGame::TAEvent::SendBannerHideEvent("close_puzzle_game_wnd");
    auto& hooks = GameUIHooks::Get();
    if (hooks.fishUnlockHide) hooks.fishUnlockHide();
    // The deal in play is saved and its clock stopped while the screen is away.
    engine::Messenger::Broadcast(EventDefine::PAUSE_GAME);
    engine::Messenger::Broadcast(GameEvent::GameUIHide);
    if (CoinBar* bar = SideCoinBar() ? SideCoinBar()->GetComponent<CoinBar>() : nullptr) bar->ClearEffect();
}

// --- display ---

// The first deal is played without pause, undo and hint.
bool GameUI::MenuPartOffered() { return CompleteDeals() > 0; }

void GameUI::ShowMenuPart(bool show, bool isAnim) {
    engine::GameObject* panel = operatorPanel.Get();
    engine::CanvasGroup* group = cavansMenuPart.Get();
    if (!panel) return;
    // The first deal overrides both arguments, so callers may ask for the panel without testing
    // the deal count themselves.
    if (!MenuPartOffered()) {
        panel->SetActive(false);
        return;
    }
    // Needed for the immediate cases too: a running fade would overwrite the alpha set directly
    // below.
    if (group) engine::Tween::Kill(group);
    if (show) {
        panel->SetActive(true);
        if (!group) return;
        if (isAnim) FadeGroup(group, 1, 0.2f, engine::Ease::OutQuad, nullptr);
        else group->alpha = 1;
    } else if (isAnim) {
        // The animated way out changes only alpha and leaves the object active; the immediate one
        // also deactivates it.
        FadeGroup(group, 0, 0.2f, engine::Ease::OutQuad, nullptr);
    } else {
        if (group) group->alpha = 0;
        panel->SetActive(false);
    }
}

void GameUI::AutoPlay() {
    SetActive(btnCardStyle, false);
    SetActive(btnSetting, false);
    SetActive(btnHelper, false);
    SetActive(bottom, false);
}

// Restores what AutoPlay hid according to the deal count: settings and card style after the first
// deal, otherwise the helper button, and that only once the guide is finished.
void GameUI::AutoPlayStopped() {
    SetActive(bottom, true);
    if (CompleteDeals() > 0) {
        SetActive(btnCardStyle, true);
        SetActive(btnSetting, true);
    } else if (auto& finished = GameUIHooks::Get().howToPlayGuideFinished; finished && finished()) {
        ShowHelperBtn();
    }
    ShowMenuPart(true, true);
}

void GameUI::FadeWnd(bool isShow) {
    if (isShow) FadeGroup(canvasGroup.Get(), 1, 0.3f, engine::Ease::InSine, nullptr);
    else FadeGroup(canvasGroup.Get(), 0, 0.3f, engine::Ease::OutQuad, nullptr);
}

void GameUI::ChangeMenuPartLayout(bool isLeft) {
    auto* left = _menuPartLeft.Get();
    auto* right = _menuPartRight.Get();
    auto* pause = btnPause ? btnPause->parent() : nullptr;
    auto* undo = btnUndo ? btnUndo->parent() : nullptr;
    // All four nodes are needed; moving just one button could put both in the same place.
    if (!left || !right || !pause || !undo) return;
    // Left and Right are fixed markers and the slots are placed on them, not swapped, so repeating
    // a call changes nothing. For a left-handed player pause goes to Right and undo to Left.
    pause->SetPosition((isLeft ? right : left)->position());
    undo->SetPosition((isLeft ? left : right)->position());
}

bool GameUI::GetIsCanOpenPause() const {
    const auto* ctrl = Control();
    if (!ctrl) return false;
    const NoMoreMoveUI* rescue = NoMoreMoveUI::Current();
    // Every condition must hold. For example, a running auto play, a won deal or a result
    // animation is enough to refuse the pause.
    return GameController::Instance().IsGaming && mIsCanOpenPause && UIManager::Instance().OnlyGameUI() &&
           !ctrl->autoPlaying && !(rescue && rescue->isHelperMagic) && !ctrl->isWin &&
           !ResultAnimManager::Instance().mIsResultAnimPlay;
}

void GameUI::SetSkipAnimBtn(bool isShow) {
    SetActive(_skipResultAnimBtn, isShow);
    SetActive(_tapToContinue_tips, isShow);
}

void GameUI::ShowHelperBtn() {
    if (!btnHelper) return;
    // Activated first, so the animator is live when it receives the trigger.
    btnHelper->gameObject()->SetActive(true);
    if (auto* a = btnHelper->gameObject()->GetComponent<engine::StateAnimator>()) a->SetTrigger("In");
}

void GameUI::HideHelperBtn() { SetActive(btnHelper, false); }

void GameUI::HidePlayCardFingerGo() {
    // The finger's active state doubles as a "not yet reported" flag: repeated calls find it
    // hidden and send no second event.
    if (!playCardFingerGo || !playCardFingerGo->activeSelf()) return;
    playCardFingerGo->SetActive(false);
    QuorlyGame::TAEvent::SendFunnelNew2PlayerEvent("firstcard_click");
}

// --- counters ---

void GameUI::UpdateScore(int score, bool doAnim) {
    engine::Text* text = txtScore.Get();
    if (!text) return;
    // Stops a count-up in progress, which would otherwise write over the new score on its next
    // step.
    engine::Tween::Kill(text);
    if (!doAnim) {
        text->text = std::to_string(score);
        return;
    }
    // The win bonus counts up from the number shown.
    int from = 0;
    // The label itself is the source of the start value. Empty or non-numeric text makes stoi
    // throw, and the count then starts from 0.
    try {
        from = std::stoi(text->text);
    } catch (...) {
        from = 0;
    }
    engine::WeakRef<engine::Text> ref(text);
    // The running value is kept as a float outside the label, since the text holds whole numbers
    // and would lose the fraction at each step. From 100 to 400 in 3 s, it stands at 250 after 1.5
    // s.
    auto value = std::make_shared<float>(static_cast<float>(from));
    engine::Tween::To([value] { return *value; },
                      [value, ref](float v) {
                          *value = v;
                          // Rounding down keeps a rising count from showing the final score early:
                          // 399.9 still reads 399.
                          if (ref) ref->text = std::to_string(static_cast<int>(std::floor(v)));
                      },
                      static_cast<float>(score), 3.0f)
        .SetTarget(text)
        .SetEase(engine::Ease::Linear)
        .SetLink([ref] { return static_cast<bool>(ref); });
}

void GameUI::UpdateTime(const std::string& time) {
    if (auto* t = txtTime.Get()) t->text = time;
}

void GameUI::UpdateMoveNum(int moveNum) {
    if (auto* t = txtMoveNum.Get()) t->text = std::to_string(moveNum);
}

void GameUI::UpdateUI(const Assets::Scripts::Game::Data::GameData& data) {
    // Set without animation, which also ends a count-up still running.
    UpdateScore(data.score, false);
    UpdateMoveNum(data.moveNum);
    UpdateTime(Helper::FormatTime(data.timeElapse));
}

// --- buttons ---

void GameUI::OnBtnSettingClick() { UIManager::Instance().Show(UIPanelType::Setting); }

void GameUI::OnBtnCardStyleClick() {
    if (!PanelConfigured(UIPanelType::CardStyle)) {
        engine::Log::Info("GameUI: no card-style panel in this build");
        return;
    }
    UIManager::Instance().Show(UIPanelType::CardStyle);
}

void GameUI::OnBtnHelperClick() {
    if (auto& show = GameUIHooks::Get().showHowToPlay) show(1);
}

void GameUI::OnBtnPauseClick() {
    // The game menu, where this build has it; the pause window otherwise.
    UIManager::Instance().Show(PanelConfigured(UIPanelType::GameMenu) ? UIPanelType::GameMenu : UIPanelType::Pause);
}

bool GameUI::OnBack() {
    // The back key passes the full pause check first; the result is true whether or not the menu
    // opened.
    if (GetIsCanOpenPause()) OnBtnPauseClick();
    return true;
}

void GameUI::Update() {
    UIBase::Update();
    // The fish-hint frame stays for 3 s unless the player's next action closed it.
    if (hintFrameTimer >= 0) {
        // The frame has been closed elsewhere, so only the timer is stopped and HideHintFrame is
        // not called.
        if (hintFrameHide) {
            hintFrameTimer = -1;
        } else {
            // A negative timer means no frame is showing, and 0 or more is the time shown so far.
            // At 0.5 s per update, a timer starting at 0 reaches 3 on the sixth update and closes
            // the frame.
            hintFrameTimer += engine::Time::deltaTime();
            if (hintFrameTimer >= 3) {
                hintFrameTimer = -1;
                HideHintFrame();
            }
        }
    }
}
