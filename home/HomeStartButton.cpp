// The start button of the home function bars: the next deal's number on the plate of
// its difficulty, the launch of a deal (the start button's own and PlayCard's for the
// deals other windows start), the idle breath, the hard-deal announcement, the
// double-score booster's display above the button and the rewards that land on it.
#include <cstdio>
#include <string>

#include "data/CommonEvent.h"
#include "data/HomeEvent.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "effects/HelperTips.h"
#include "effects/HelperVisuals.h"
#include "engine/events/Messenger.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tween.h"
#include "framework/GameController.h"
#include "framework/IBGCamera.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "screens/GuideManager.h"
#include "screens/PanelButtons.h"
#include "services/TAEvent.h"

using Assets::Scripts::Utilities::Event::CommonEvent;
using Assets::Scripts::Utilities::Event::HomeEvent;
using LevelType = QuorlyGame::Define::LevelType;

namespace {

constexpr const char* kOwner = "HomeFuncBarUI";
// Paths below are built by appending to this prefix, so its trailing slash has to stay.
constexpr const char* kStart = "Content/Bottom/List/BtnHome/StartGame/";
// The guide tutorials' step is always the end step in this game.
constexpr int kCurrentGuideStep = GuideManager::Step::End;
constexpr const char* kPlateEffect = "eff_UIprize_target4";

// Clears the trigger before setting it again, so each call raises it afresh. A null animator is
// ignored, which lets callers pass the result of a weak reference's Get() unchecked.
void Trigger(engine::StateAnimator* anim, const char* trigger) {
    if (!anim) return;
    anim->ResetTrigger(trigger);
    anim->SetTrigger(trigger);
}

}  // namespace

// Fills the weak references the other methods work through. startGameTrans has to be set
// beforehand, since the animator is taken from it; everything else is found by path under the
// panel's root. The double-score nodes and the two effect children may be absent: their references
// then stay as they were and the methods using them do nothing.
void HomeFuncBarUI::BindStartButton() {
    engine::Transform* root = transform();
    if (engine::Transform* start = startGameTrans.Get())
        startGameAnimator = start->gameObject()->GetComponent<engine::StateAnimator>();
    // The child names "0", "1" and so on are the numeric values of GameDifficulty, because
    // RefreshStartButton picks a plate by casting the difficulty to an index. The enum, this
    // array's size and the template's children must change together.
    for (std::size_t i = 0; i < startGameIcons.size(); ++i)
        startGameIcons[i] = PanelButtons::Node(root, kOwner, std::string(kStart) + "Button/State/" + std::to_string(i));
    goEffectHomeRoot = PanelButtons::Node(root, kOwner, std::string(kStart) + "effectDiffuse");
    if (engine::GameObject* fx = goEffectHomeRoot.Get()) {
        if (engine::Transform* t = fx->transform()->Find("effect1")) goEffectHome1 = t->gameObject();
        if (engine::Transform* t = fx->transform()->Find("effect2")) goEffectHome2 = t->gameObject();
    }
    goGuideFinger = PanelButtons::Node(root, kOwner, std::string(kStart) + "GuideFinger");
    animHardLevel = PanelButtons::Node(root, kOwner, std::string(kStart) + "HardLevel");
    animNewDeal = PanelButtons::Node(root, kOwner, std::string(kStart) + "NewDeal");
    if (engine::Transform* t = root->Find(std::string(kStart) + "Activity/doubleScoreIcon"))
        doubleScoreIcon = t->gameObject()->GetComponent<engine::Image>();
    if (engine::Transform* t = root->Find(std::string(kStart) + "Activity/doubleSocreTime")) {
        doubleScoreTime = t->gameObject()->GetComponent<engine::CanvasGroup>();
        if (engine::Transform* txt = t->Find("Txt"))
            doubleScoreTimeTxt = txt->gameObject()->GetComponent<engine::Text>();
    }
}

// Every handler goes through a weak reference and does nothing once the bar is gone; the bar
// itself is passed as the listeners' owner, the same key RemoveListener is given for
// FishSpeakOver.
void HomeFuncBarUI::ListenStartButton() {
    engine::WeakRef<HomeFuncBarUI> self(this);
    engine::Messenger::AddListener<bool>(
        CommonEvent::SwitchDoubleScorePropState,
        [self](bool on) {
            if (HomeFuncBarUI* bar = self.Get()) bar->SwitchDoubleScorePropShowState(on);
        },
        this);
    engine::Messenger::AddListener<int, int>(
        CommonEvent::UpdateDoubleScoreTime,
        [self](int minutes, int seconds) {
            if (HomeFuncBarUI* bar = self.Get()) bar->UpdateDoubleScoreTime(minutes, seconds);
        },
        this);
    engine::Messenger::AddListener(
        CommonEvent::LongTimeNoOperateInHome,
        [self] {
            if (HomeFuncBarUI* bar = self.Get()) bar->OnLongTimeNoOperate();
        },
        this);
    engine::Messenger::AddListener(
        CommonEvent::OperateInHome,
        [self] {
            HomeFuncBarUI* bar = self.Get();
            if (!bar) return;
            // Any operation calls off a breath that is still waiting for the fish, then sends the
            // button back to idle. The listener exists only while idleBreathWaiting_ is true, so
            // the flag decides whether there is one to remove.
            if (bar->idleBreathWaiting_) engine::Messenger::RemoveListener(CommonEvent::FishSpeakOver, bar);
            bar->idleBreathWaiting_ = false;
            Trigger(bar->startGameAnimator.Get(), "Idle");
        },
        this);
}

void HomeFuncBarUI::OnLongTimeNoOperate() {
    // A further idle announcement while already waiting must not add a second FishSpeakOver
    // listener.
    if (idleBreathWaiting_) return;
    idleBreathWaiting_ = true;
    engine::WeakRef<HomeFuncBarUI> self(this);
    // The breath starts once the caged fish's next speech bubble has closed.
    engine::Messenger::AddListener(
        CommonEvent::FishSpeakOver,
        [self] {
            HomeFuncBarUI* bar = self.Get();
            // The listener works once: it lowers the flag and removes itself before starting the
            // loop. The next idle announcement can then arm it again.
            if (!bar || !bar->idleBreathWaiting_) return;
            bar->idleBreathWaiting_ = false;
            engine::Messenger::RemoveListener(CommonEvent::FishSpeakOver, bar);
            Trigger(bar->startGameAnimator.Get(), "Loop");
        },
        this);
}

// Goes by the last digit from level 10 on: 15 and 25 are hard, 19 and 29 super hard. Levels 5 and
// 9 stay normal because they are below 10.
GameDifficulty HomeFuncBarUI::DifficultyOf(int levelID) {
    if (levelID >= 10 && levelID % 10 == 5) return GameDifficulty::HARD;
    if (levelID >= 10 && levelID % 10 == 9) return GameDifficulty::SUPER_HARD;
    return GameDifficulty::NORMAL;
}

// Redraws the number on each call, but swaps the plate, sets the controller's difficulty and
// broadcasts CardTypeChange only when the difficulty differs from the last one drawn. Going from
// level 15 to 16 swaps the plate; going from 16 to 17 only changes the text.
void HomeFuncBarUI::RefreshStartButton() {
    // Without a ClientManager instance the button shows level 1 on the normal plate.
    const int level = ClientManager::HasInstance() ? ClientManager::Instance().mUserData.levelID : 1;
    const GameDifficulty difficulty = DifficultyOf(level);
    const int index = static_cast<int>(difficulty);
    if (index != lastStartGameState) {
        for (auto& icon : startGameIcons) PanelButtons::SetActive(icon.Get(), false);
        engine::GameObject* plate = startGameIcons[static_cast<std::size_t>(index)].Get();
        PanelButtons::SetActive(plate, true);
        // Each plate has its own "Text" child, so the number's reference must follow the plate;
        // otherwise the number would be written to a hidden one.
        levelIDText = plate ? PanelButtons::TextAt(plate->transform(), "Text") : nullptr;
        lastStartGameState = index;
        GameController::Instance().difficulty = difficulty;
        engine::Messenger::Broadcast(CommonEvent::CardTypeChange);
    }
    if (engine::Text* text = levelIDText.Get()) text->text = std::to_string(level);
}

// OnBtnHomeClick launches with whatever level type the controller holds, so a type left there by
// PlayCard stays in force until it is set again, as here.
void HomeFuncBarUI::SetLevelType() { GameController::Instance().mLevelType = LevelType::NORMAL; }

// One handler serves two buttons, told apart by mIsMainWnd. Away from the main window it only goes
// back and returns before any launch code; on the main window it starts a deal. goType matters
// only on the way back, where 1 plays the "In2" animation.
void HomeFuncBarUI::OnBtnHomeClick(int goType) {
    engine::Messenger::Broadcast(HomeEvent::homeBtnClick);
    if (!mIsMainWnd) {
        // The back button: the bottom bar's window closes and the start button returns.
        HideAllPanel();
        PanelButtons::SetActive(startGameTrans ? startGameTrans->gameObject() : nullptr, true);
        PanelButtons::SetActive(backHomeTrans ? backHomeTrans->gameObject() : nullptr, false);
        if (goType == 1) Trigger(animBtnHome.Get(), "In2");
        mIsMainWnd = true;
        ShowMainTop();
        return;
    }
    if (engine::Transform* holder = btnHomeTrans.Get()) Helper::RemoveCanvasAndHideTouchMask(holder->gameObject());
    ClientManager& client = ClientManager::Instance();
    // Reported when exactly one deal is complete, so this press starts the second.
    if (client.mGameEventData.completeDeals == 1) QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("level2_start");
    GuideManager& guide = GuideManager::Instance();
    if (SolitaireMarlune::DataStatistics::Instance().roundOrder() == 1) {
        guide.SetGuideEvent(GuideManager::GuideEvent::GuideToPlayCard, "1");
        guide.SetGuideEvent(GuideManager::GuideEvent::GuideToSayThx, "1");
    }
    UIManager& ui = UIManager::Instance();
    ui.Hide(UIPanelType::Home);
    ui.Hide(UIPanelType::HomeFuncBar);
    // The game screen deals the deal of the current level type when it shows.
    GameController& gc = GameController::Instance();
    // With a background camera the launch goes through its LoadGame; without one the game panel is
    // shown directly.
    if (IBGCamera* background = gc.bgCamera.Get()) background->LoadGame();
    else ui.Show(UIPanelType::Game);
    // -1 means no deal has been launched from this bar yet. Only the first launch, here or in
    // PlayCard, records its level type.
    if (mFirstLevelType == -1) mFirstLevelType = static_cast<int>(gc.mLevelType);
    HideGuideGameFinger();
    // Once this event is set, ShowGuideGameFinger takes its hiding branch, so the finger no longer
    // points at the button.
    if (!guide.GetGuideEvent(GuideManager::GuideEvent::GuideToGame))
        guide.SetGuideEvent(GuideManager::GuideEvent::GuideToGame, "1");
}

// Launches a deal of the given type for other windows. Unlike the start button's path it sets the
// level type itself, and it must do so before LoadGame or the game panel reads it. The touch mask
// goes up first and is released 0.3 seconds later.
void HomeFuncBarUI::PlayCard(LevelType levelType) {
    Helper::ShowTouchMask(0, false);
    GameController& gc = GameController::Instance();
    gc.mLevelType = levelType;
    UIManager& ui = UIManager::Instance();
    ui.Hide(UIPanelType::HomeFuncBar);
    ui.Hide(UIPanelType::Home);
    if (IBGCamera* background = gc.bgCamera.Get()) background->LoadGame();
    else ui.Show(UIPanelType::Game);
    if (mFirstLevelType == -1) {
        mFirstLevelType = static_cast<int>(levelType);
        // Sits inside the first-launch check, so the event goes out only if the first recorded
        // launch is a daily deal.
        if (levelType == LevelType::DAILY) QuorlyGame::TAEvent::SendDailyChallengeDayFirstEvent();
    }
    // The bars are hidden now: the mask is let go by a routine of its own.
    engine::Routines::Start(nullptr, []() -> engine::Routine {
        co_await engine::Wait::Seconds(0.3);
        Helper::OffAndHideTouchMask();
    }());
}

// Plays the hard-deal announcement and shows the second home effect for two seconds. The
// announcement object is switched on here but not off again; only the effect has a timer.
void HomeFuncBarUI::ChangeHardLevel() {
    if (engine::GameObject* announce = animHardLevel.Get()) {
        announce->SetActive(true);
        Trigger(announce->GetComponent<engine::StateAnimator>(), "In");
    }
    PanelButtons::SetActive(goEffectHome2.Get(), true);
    engine::WeakRef<engine::GameObject> effect = goEffectHome2;
    // The effect is passed as a parameter, not captured: a coroutine keeps its parameters in its
    // own frame, while a lambda's captures would die with the temporary lambda at the first wait.
    engine::Routines::Start(
        this,
        [](engine::WeakRef<engine::GameObject> fx) -> engine::Routine {
            co_await engine::Wait::Seconds(2);
            PanelButtons::SetActive(fx.Get(), false);
        }(effect),
        "hardLevel");
}

void HomeFuncBarUI::ShowHomeEffect(bool show) { PanelButtons::SetActive(goEffectHomeRoot.Get(), show); }

void HomeFuncBarUI::CheckLevelUpBehavior() {
    // The fish-event director takes the school back to its ordinary behaviour (the
    // composition root has it bring the bottom bar in).
}

// Raises the start button to make room for the booster's icon and time, or lowers it, while both
// fade along in the same 0.15 seconds.
void HomeFuncBarUI::SwitchDoubleScorePropShowState(bool on) {
    const float alpha = on ? 1.0f : 0.0f;
    if (engine::Transform* start = startGameTrans.Get()) {
        // Running tweens are killed first, so that switching on and off quickly doesn't leave two
        // of them pulling the same value in opposite directions. The new one starts from wherever
        // the value stands.
        engine::DOKill(start);
        engine::DOLocalMoveY(start, on ? 60.0f : 28.0f, 0.15f);
    }
    if (engine::Image* icon = doubleScoreIcon.Get()) {
        engine::Tween::Kill(icon);
        // The getter and setter hold a raw pointer to the icon. The link's weak reference tells
        // the tween whether the icon still exists, and the target is what lets Kill(icon) find
        // this tween next time.
        engine::Tween::To([icon] { return icon->color.a; }, [icon](float a) { icon->color.a = a; }, alpha, 0.15f)
            .SetTarget(icon)
            .SetLink([ref = engine::WeakRef<engine::Image>(icon)] { return static_cast<bool>(ref); });
    }
    if (engine::CanvasGroup* group = doubleScoreTime.Get()) {
        engine::Tween::Kill(group);
        engine::Tween::To([group] { return group->alpha; }, [group](float a) { group->alpha = a; }, alpha, 0.15f)
            .SetTarget(group)
            .SetLink([ref = engine::WeakRef<engine::CanvasGroup>(group)] { return static_cast<bool>(ref); });
    }
}

// minutes is the whole remaining time, not the part past the hour. 125 minutes give "02h 05m",
// with the seconds dropped; 59 minutes and 7 seconds give "00:59:07". The hours field of the
// second form is always 0, as it is used only below 60 minutes.
std::string HomeFuncBarUI::DoubleScoreTimeText(int minutes, int seconds) {
    char text[32];
    if (minutes >= 60) std::snprintf(text, sizeof text, "%02dh %02dm", minutes / 60, minutes % 60);
    else std::snprintf(text, sizeof text, "%02d:%02d:%02d", 0, minutes, seconds);
    return text;
}

void HomeFuncBarUI::UpdateDoubleScoreTime(int minutes, int seconds) {
    if (engine::Text* text = doubleScoreTimeTxt.Get()) text->text = DoubleScoreTimeText(minutes, seconds);
}

void HomeFuncBarUI::GetPropAnim() {
    Trigger(startGameAnimator.Get(), "Active");
    if (engine::Transform* holder = startGameEffectTrans.Get()) Helper::CreateEffect(kPlateEffect, holder, 6);
}

void HomeFuncBarUI::GetDoubleScoreAnim() {
    GetPropAnim();
    SwitchDoubleScorePropShowState(true);
}

void HomeFuncBarUI::HideGuideGameFinger() {
    // Stopping the routine matters as much as hiding the object: a finger still in its delay would
    // otherwise appear after this call.
    engine::Routines::StopTag(this, "guideFinger");
    PanelButtons::SetActive(goGuideFinger.Get(), false);
}

void HomeFuncBarUI::ShowGuideGameFinger() {
    if (GuideManager::Instance().GetGuideEvent(GuideManager::GuideEvent::GuideToGame) ||
        kCurrentGuideStep <= GuideManager::Step::BuyFish) {
        HideGuideGameFinger();
        return;
    }
    // Repeated calls restart the 1.5 second delay and leave a single pending routine.
    engine::Routines::StopTag(this, "guideFinger");
    engine::WeakRef<engine::GameObject> finger = goGuideFinger;
    engine::Routines::Start(
        this,
        [](engine::WeakRef<engine::GameObject> f) -> engine::Routine {
            co_await engine::Wait::Seconds(1.5);
            PanelButtons::SetActive(f.Get(), true);
        }(finger),
        "guideFinger");
}
