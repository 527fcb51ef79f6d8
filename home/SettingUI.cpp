/*
 * Runs the settings panel: OnInit binds the template's buttons, each show redraws name, portrait
 * and switches and pauses a running deal, and OnHide resumes it. Taps change the settings record
 * held by ClientManager, reached here through mSettingData. The main and statistics pages are two
 * nodes, swapped by activating one and deactivating the other. The rules window and the profile
 * editor take the panel's place by hiding it, so OnHide has to serve those detours as well as a
 * real close.
 */
#include "home/SettingUI.h"

#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/tween/TransformTweens.h"
#include "framework/GameController.h"
#include "framework/NativeMethod.h"
#include "framework/ui/UIManager.h"
#include "home/HomeFuncBarUI.h"
#include "home/HowToPlayUI.h"
#include "screens/GameScreenCalls.h"
#include "screens/PanelButtons.h"
#include "services/AdSdk.h"
#include "services/TAEvent.h"
#include "solitaire/control/GamePlayControl.h"
#include "solitaire/control/TotalStats.h"

namespace {
using Assets::Scripts::Utilities::Event::GameEvent;
using SolitaireMarlune::GamePlayControl;
using SolitaireMarlune::TotalStats;
constexpr const char* kOwner = "SettingUI";
constexpr const char* kBox = "Content/Center/Box/";
constexpr const char* kBox1 = "Content/Center/Box1/";
constexpr const char* kUpdateNameOrHead = "UpdateNameOrHead";

bool InDeal() { return GameController::Instance().IsGaming; }
}  // namespace

void SettingUI::OnInit() {
    engine::Transform* root = transform();
    const std::string box = kBox, box1 = kBox1;
    engine::WeakRef<SettingUI> self(this);
    // Turns a method into a tap callback that holds the panel weakly, so a tap arriving after the
    // panel is gone does nothing.
    auto on = [self](void (SettingUI::*m)()) {
        return [self, m] {
            if (auto* p = self.Get()) (p->*m)();
        };
    };
    Box = PanelButtons::Node(root, kOwner, "Content/Center/Box");
    Box1 = PanelButtons::Node(root, kOwner, "Content/Center/Box1");
    for (int i = 0; i < SwitchCount; ++i) {
        const auto id = static_cast<SwitchId>(i);
        // For Draw3 this gives "Content/Center/Box/Content/3Card/btn3Card", to which "Open" or
        // "Close" is added. The names are indexed by SwitchId, so the enum and kSwitchNames must
        // keep the same order.
        const std::string row = box + "Content/" + kSwitchNames[i] + "/btn" + kSwitchNames[i];
        switches[i].open = PanelButtons::Node(root, kOwner, row + "Open");
        switches[i].close = PanelButtons::Node(root, kOwner, row + "Close");
        // "Open" shows while the setting is on: its tap turns it off, and the other way round.
        PanelButtons::Bind(root, kOwner, row + "Open", [self, id] {
            if (auto* p = self.Get()) p->OnSwitchTap(id, false);
        });
        PanelButtons::Bind(root, kOwner, row + "Close", [self, id] {
            if (auto* p = self.Get()) p->OnSwitchTap(id, true);
        });
    }
    PanelButtons::Bind(root, kOwner, box + "btnClose", on(&SettingUI::OnBtnCloseClick));
    PanelButtons::Bind(root, kOwner, box + "btnStatistics", on(&SettingUI::OpenBox1Panel));
    PanelButtons::Bind(root, kOwner, box + "btnHowPlay", on(&SettingUI::OnBtnHowPlayClick));
    PanelButtons::Bind(root, kOwner, box + "btnEmail", on(&SettingUI::OnBtnEmailClick));
    PanelButtons::Bind(root, kOwner, box + "btnQuit", on(&SettingUI::OnBtnQuitClick));
    PanelButtons::Bind(root, kOwner, box1 + "btnBox1Close", on(&SettingUI::CloseBox1Panel));
    PanelButtons::Bind(root, kOwner, box + "Profile/btnEditNameOrHead", on(&SettingUI::OnEditNameOrHeadClick));
    txtName = PanelButtons::TextAt(root, box + "Profile/Name");
    if (engine::Transform* head = root->Find(box + "Profile/Head"))
        imgHead = head->gameObject()->GetComponent<engine::Image>();
    for (int i = 0; i < 3; ++i) {
        const std::string tab = box1 + "Tabs/Tab" + std::to_string(i);
        btns[i] = PanelButtons::Node(root, kOwner, tab);
        // The label is found by position, not by name; a tab without children keeps an empty
        // reference and is skipped when the labels are coloured.
        if (engine::GameObject* go = btns[i].Get(); go && go->transform()->childCount() > 0)
            txtBtns[i] = go->transform()->GetChild(0)->gameObject()->GetComponent<engine::Text>();
        PanelButtons::Bind(root, kOwner, tab, [self, i] {
            if (auto* p = self.Get()) p->OnSelectBtn(i);
        });
    }
    spliderImg = PanelButtons::Node(root, kOwner, box1 + "Tabs/Slider");
    for (std::size_t i = 0; i < kStatNames.size(); ++i) {
        txtStats[i] = PanelButtons::TextAt(root, box1 + "Stats/" + kStatNames[i] + "/Value");
        // Only reported: RefreshBox1Panel passes over a missing text and still fills the others.
        if (!txtStats[i]) engine::Log::Error(kOwner, ": the template has no statistics text \"", kStatNames[i], "\"");
    }
    // The statistics page starts hidden, whatever state the template was saved in.
    PanelButtons::SetActive(Box1.Get(), false);
}

void SettingUI::OnShow() {
    OnInitNameOrHead();
    // The name and portrait follow a change made in the profile editor at once.
    engine::Messenger::RemoveListener(kUpdateNameOrHead, this);
    engine::WeakRef<SettingUI> self(this);
    // The removal just above keeps this to one registration however often the panel is shown
    // without a hide in between.
    engine::Messenger::AddListener(
        kUpdateNameOrHead,
        [self] {
            if (auto* p = self.Get()) p->OnInitNameOrHead();
        },
        this);
    // Points into the manager's own record, not at a copy, so a tap that writes through it is what
    // SaveSettingData then stores.
    mSettingData = &ClientManager::Instance().mSettingData;
    SetBoxPanel();
    GameController::Instance().ShowGaussianBlur();
    // Each step here has its counterpart: OnHide sends the continue events and brings the banner
    // back, while OnBtnCloseClick fades the game screen in again.
    if (InDeal()) {
        GameScreenCalls::FadeWnd(false);
        QuorlySDK::AdSdk::Instance().HideBanner();
        QuorlyGame::TAEvent::SendBannerHideEvent("open_settings_wnd");
        engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    }
}

void SettingUI::OnHide() {
    // The profile editor hides this panel, so a name changed there is picked up by the
    // OnInitNameOrHead call of the next OnShow, not by this listener.
    engine::Messenger::RemoveListener(kUpdateNameOrHead, this);
    if (engine::GameObject* slider = spliderImg.Get()) engine::DOKill(slider->transform(), true);
    GameController::Instance().HideGaussianBlur();
    // Closed while the home overlay was still on its way out (the manager skips showing a
    // panel that is active), the overlay is called back before its close ends.
    if (GameController::Instance().mSceneState == eSceneState::main) {
        UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
        // A home overlay that is missing, inactive or already IDLE is left alone; only one that is
        // active and in another state is shown again.
        if (home && home->gameObject()->activeSelf() && home->state != eReadyState::IDLE) home->Show();
    }
    // This runs on every hide during a deal, including the one that makes way for the rules window
    // or the editor.
    if (InDeal()) {
        engine::Messenger::Broadcast(GameEvent::GameContinue);
        // The idle routine, stopped by the pause, starts again.
        if (GameController::Instance().mSceneState == eSceneState::game)
            engine::Messenger::Broadcast(QuorlyGame::EventDefine::CONTINUE_GAME);
        QuorlySDK::AdSdk::Instance().ShowBanner();
        QuorlyGame::TAEvent::SendBannerRequestEvent("settings_wnd");
    }
}

void SettingUI::OnDestroy() {
    // Drops whatever is still registered under this panel, for a destruction that was not preceded
    // by a hide.
    engine::Messenger::RemoveOwner(this);
    UIBase::OnDestroy();
}

bool SettingUI::OnBack() {
    // On the statistics page the first press only returns to the main page; a second one closes
    // the panel. Both paths return true.
    if (engine::GameObject* page = Box1.Get(); page && page->activeSelf()) CloseBox1Panel();
    else OnBtnCloseClick();
    return true;
}

bool SettingUI::IsOn(SwitchId id) const {
    // Falls back to the manager's record, so the question can be asked before the panel was ever
    // shown. Any stored value other than 1 counts as off.
    const SettingData& s = mSettingData ? *mSettingData : ClientManager::Instance().mSettingData;
    switch (id) {
        case Sound: return s.sound == 1;
        case Music: return s.music == 1;
        case Draw3: return s.draw3 == 1;
        case LeftHand: return s.leftHand == 1;
        case AutoGuide: return s.autoGuide == 1;
        case QuickPlay: return s.autoFollow == 1;
        case SwitchCount: break;
    }
    return false;
}

void SettingUI::ShowSwitch(SwitchId id, bool on) {
    PanelButtons::SetActive(switches[id].open.Get(), on);
    PanelButtons::SetActive(switches[id].close.Get(), !on);
}

void SettingUI::SetBoxPanel() {
    // AutoGuide is left out of the loop because SetAutoGuide draws it as well as storing it.
    // Showing the panel therefore saves the record each time, and a stored value other than 0 or 1
    // becomes 0.
    for (SwitchId id : {Sound, Music, Draw3, LeftHand, QuickPlay}) ShowSwitch(id, IsOn(id));
    SetAutoGuide(IsOn(AutoGuide));
}

void SettingUI::SetAutoGuide(bool on) {
    // Needed for calls made before the first OnShow, which is where the pointer is otherwise set.
    if (!mSettingData) mSettingData = &ClientManager::Instance().mSettingData;
    mSettingData->autoGuide = on ? 1 : 0;
    ClientManager::Instance().SaveSettingData();
    ShowSwitch(AutoGuide, on);
}

void SettingUI::OnSwitchTap(SwitchId id, bool on) {
    auto& client = ClientManager::Instance();
    if (!mSettingData) mSettingData = &client.mSettingData;
    SettingData& s = *mSettingData;
    engine::AudioManager& audio = engine::AudioManager::Get();
    switch (id) {
        case Sound:
            // The audio call takes "muted", the reverse of the switch: on = true passes false.
            audio.SetSoundMuted(!on);
            s.sound = on ? 1 : 0;
            client.SaveSettingData();
            break;
        case Music:
            audio.SetMusicEnabled(on);
            s.music = on ? 1 : 0;
            client.SaveSettingData();
            // Switching music on also asks for a track, chosen by scene: the home one in the main
            // scene, the game one anywhere else. This comes after SetMusicEnabled, so music is
            // already allowed when the track is requested.
            if (on) {
                GameController& gc = GameController::Instance();
                if (gc.mSceneState == eSceneState::main) gc.PlayHomeBgm(0);
                else gc.PlayGameBgm(0);
            }
            break;
        // Draw3 and LeftHand go through the manager's setters instead of writing the record here,
        // so anything tied to those two settings belongs there.
        case Draw3: client.SetDraw3Data(on ? 1 : 0); break;
        case LeftHand: client.SetLeftHandData(on ? 1 : 0); break;
        case AutoGuide:
            SetAutoGuide(on);
            // A deal in progress is told right away; HasInstance is asked first so that Instance
            // is not reached without a game control.
            if (InDeal() && GamePlayControl::HasInstance()) GamePlayControl::Instance().SettingAutoHintSwitch(on);
            break;
        case QuickPlay:
            s.autoFollow = on ? 1 : 0;
            client.SaveSettingData();
            QuorlyGame::TAEvent::SendFastAutoFoundationEvent(on ? "On" : "OFF");
            break;
        // Returns instead of breaking, since ShowSwitch would index one past the end of the
        // switches array.
        case SwitchCount: return;
    }
    // For AutoGuide this repeats what SetAutoGuide has drawn, with the same result.
    ShowSwitch(id, on);
}

void SettingUI::OpenBox1Panel() {
    PanelButtons::SetActive(Box.Get(), false);
    PanelButtons::SetActive(Box1.Get(), true);
    // Each opening starts on the first tab and rereads the figures, so the tab chosen last time is
    // not remembered.
    OnSelectBtn(0);
}

void SettingUI::CloseBox1Panel() {
    PanelButtons::SetActive(Box1.Get(), false);
    PanelButtons::SetActive(Box.Get(), true);
}

void SettingUI::OnSelectBtn(int index) {
    if (index < 0 || index > 2) return;
    selectedTab = index;
    // The selected label is fully opaque and the other two are half transparent.
    for (int i = 0; i < 3; ++i)
        if (engine::Text* t = txtBtns[i].Get()) t->color = engine::Color{1, 1, 1, i == index ? 1.0f : 0.5f};
    if (engine::GameObject* slider = spliderImg.Get()) {
        // Ends a slide still under way, so quick taps on two tabs do not leave two tweens pulling
        // the highlight to different places.
        engine::DOKill(slider->transform());
        // Tabs 0, 1 and 2 put the highlight at x = -290, 0 and 290, so the middle tab is the
        // origin of the row.
        engine::DOLocalMoveX(slider->transform(), kTabStep * static_cast<float>(index) - kTabStep, 0.15f);
    }
    RefreshBox1Panel(index);
}

std::array<std::string, 8> SettingUI::StatTexts(int index) {
    TotalStats& stats = TotalStats::Instance();
    // Any index but 0 and 1 reads the draw-three figures, so the range check is up to the caller;
    // RefreshBox1Panel makes it.
    const TotalStats::Stats s =
        index == 0 ? stats.GetTotalStats() : (index == 1 ? stats.draw1ModelStats : stats.draw3ModelStats);
    // In kStatNames order.
    return {std::to_string(s.gamePlayed),    std::to_string(s.gameWon),
            std::to_string(s.winningStreak), s.WinPercentage(),
            std::to_string(s.bestMoves),     s.BestTime(),
            std::to_string(s.bestScore),     std::to_string(s.cumulativeScore)};
}

void SettingUI::RefreshBox1Panel(int index) {
    if (index < 0 || index > 2) return;
    const auto texts = StatTexts(index);
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (engine::Text* t = txtStats[i].Get()) t->text = texts[i];
}

void SettingUI::OnBtnHowPlayClick() {
    // The dim mask stays up while the rules window takes this panel's place; closing the
    // rules window brings this panel back without its opening animation.
    autoShowMask = false;
    UIManager& ui = UIManager::Instance();
    ui.Hide(UIPanelType::Setting);
    // Restored straight after the hide and before the early return below, so the exception covers
    // this one hide and later closes treat the mask as usual.
    autoShowMask = true;
    auto* rules = dynamic_cast<HowToPlayUI*>(ui.GetUI(UIPanelType::HowToPlay, true));
    if (!rules) return;
    // Both fields are set before Show, so the rules window already knows where it was opened from
    // and which panel to bring back.
    rules->type = HowToPlayUI::kFromSettings;
    rules->hideWindow = UIPanelType::Setting;
    ui.Show(UIPanelType::HowToPlay);
}

void SettingUI::OnInitNameOrHead() {
    const UserData& user = ClientManager::Instance().mUserData;
    if (engine::Text* t = txtName.Get()) t->text = user.Name;
    if (engine::Image* head = imgHead.Get()) head->sprite = {"UI_New/HeadPortrait", user.HeadPortraitName};
}

void SettingUI::OnEditNameOrHeadClick() {
    // As for the rules window: the dim mask stays up and closing the editor brings this
    // panel back.
    autoShowMask = false;
    UIManager& ui = UIManager::Instance();
    ui.Hide(UIPanelType::Setting);
    autoShowMask = true;
    UIBase* editor = ui.GetUI(UIPanelType::HeadPortrait, true);
    if (!editor) return;
    // Set before Show, for the same reason as in OnBtnHowPlayClick.
    editor->hideWindow = UIPanelType::Setting;
    ui.Show(UIPanelType::HeadPortrait);
}

void SettingUI::OnBtnEmailClick() { NativeMethod::OpenSystemEmail(); }

void SettingUI::OnBtnQuitClick() {
    engine::Log::Info("SettingUI: the player quits the game");
    // Without a current application the tap is only logged.
    if (engine::Application* app = engine::Application::Current()) app->Quit();
}

void SettingUI::OnBtnCloseClick() {
    UIManager& ui = UIManager::Instance();
    ui.Hide(UIPanelType::Setting);
    if (InDeal()) {
        // Done here and not in OnHide, so that going to the rules window or the editor leaves the
        // game screen faded out behind them.
        GameScreenCalls::FadeWnd(true);
        return;
    }
    if (!ui.homeFuncBarUI || !ui.homeFuncBarUI->gameObject()->activeSelf()) ui.Show(UIPanelType::HomeFuncBar);
    // The reference is read again because the test above also passes when it was empty, and it may
    // still be empty after Show.
    if (HomeFuncBarUI* bar = ui.homeFuncBarUI.Get()) bar->ShowBottom(true, true);
}
