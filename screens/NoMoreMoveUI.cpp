/*
 * Offers a way out of a deal with no moves left and carries out the player's choice once the panel
 * has gone. OnShow fixes the price and picks the wand button; a button handler wipes the old
 * choice, records a new one as a flag or stored function and hides the panel; OnAfterHide then
 * reads that record and acts on it. A video wand runs on past that point, guarded by a file-wide
 * token.
 */
#include "screens/NoMoreMoveUI.h"

#include <algorithm>
#include <cmath>

#include "data/EventDefine.h"
#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/ConfigManager.h"
#include "effects/HelperTips.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/GameScreenCalls.h"
#include "screens/GameUI.h"
#include "screens/PanelButtons.h"
#include "services/AdBase.h"
#include "services/AdSdk.h"
#include "services/SdkMessenger.h"
#include "services/TAEvent.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/control/GamePlayControl.h"

namespace {
using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::GameEvent;
using QuorlySDK::AdBase;
using QuorlySDK::AdSdk;

constexpr const char* kBox = "Content/Center/Box/";
engine::WeakRef<NoMoreMoveUI> gCurrent;

// A video flow runs across frames; its reward or its end without one must reach only
// the flow that started it (not one of a later deal).
unsigned gVideoToken = 0;
}  // namespace

NoMoreMoveUI* NoMoreMoveUI::Current() { return gCurrent.Get(); }

void NoMoreMoveUI::OnInit() {
    gCurrent = this;
    engine::Transform* root = transform();
    const std::string box = kBox;
    btnFree = PanelButtons::Node(root, "NoMoreMoveUI", box + "Layout/btnFishHelpFree");
    btnMagic = PanelButtons::Node(root, "NoMoreMoveUI", box + "Layout/btnFishHelpAD");
    btnMagicCoin = PanelButtons::Node(root, "NoMoreMoveUI", box + "Layout/btnFishHelpCoin");
    btnClose = PanelButtons::Node(root, "NoMoreMoveUI", box + "btnClose");
    coinPriceText = PanelButtons::TextAt(root, box + "Layout/btnFishHelpCoin/btn/Coin");
    fishFigure = PanelButtons::Node(root, "NoMoreMoveUI", box + "char_uifish_xcy3");
    coinBar = PanelButtons::Node(root, "NoMoreMoveUI", "Content/Center/CoinBar");
    engine::WeakRef<NoMoreMoveUI> self(this);
    auto on = [self](void (NoMoreMoveUI::*m)()) {
        return [self, m] {
            if (auto* p = self.Get()) (p->*m)();
        };
    };
    PanelButtons::Bind(root, "NoMoreMoveUI", box + "Layout/btnFishHelpFree", on(&NoMoreMoveUI::OnBtnMagicFreeClick));
    PanelButtons::Bind(root, "NoMoreMoveUI", box + "Layout/btnFishHelpAD", on(&NoMoreMoveUI::OnBtnMagicClick));
    PanelButtons::Bind(root, "NoMoreMoveUI", box + "Layout/btnFishHelpCoin", on(&NoMoreMoveUI::OnBtnMagicCoinClick));
    PanelButtons::Bind(root, "NoMoreMoveUI", box + "btnClose", on(&NoMoreMoveUI::OnBtnGiveUpClick));
    // A new deal (or the same one dealt again) ends whatever wand was still pending.
    engine::Messenger::AddListener<int, QuorlyGame::Define::LevelType>(
        QuorlyGame::EventDefine::START_GAME,
        [self](int, QuorlyGame::Define::LevelType) {
            // Raising the token makes a flow from the deal before stale: if it started with 3 and
            // the counter is now 4, its reward and its end are both ignored.
            if (auto* p = self.Get()) {
                ++gVideoToken;
                p->ClearHelperMagic();
            }
        },
        this);
    openedAt_ = engine::Time::unscaledTime();
}

// Every button handler calls this first, so one choice at most reaches OnAfterHide. Without it a
// leftover isCoinShop or mRetryAction would win over a newer wand, as those are tested earlier
// there.
void NoMoreMoveUI::ClearChoice() {
    mAction = nullptr;
    mRetryAction = nullptr;
    isHelperMagic = false;
    isGiveUp = false;
    isCoinShop = false;
    isCoinBtn = false;
}

void NoMoreMoveUI::UpdateNeedCoint() {
    const auto& relife = Assets::Scripts::Config::ConfigManager::Instance().UserConfig().cost.relife;
    if (relife.empty()) {
        // The configuration refuses an empty list; a wand then costs nothing rather than crashing.
        needCoin = 0;
        return;
    }
    // The count of wands bought indexes the price list and stops at its last entry. With three
    // prices, 0 bought takes the first, 2 bought the third, and 5 bought still the third; a
    // negative count is treated as 0.
    const int bought = std::max(0, GameManager::Instance().GetMagicWandBuyTimes());
    const std::size_t i = std::min(static_cast<std::size_t>(bought), relife.size() - 1);
    needCoin = relife[i];
}

void NoMoreMoveUI::RefreshCoinBar(double coins) {
    engine::GameObject* bar = coinBar.Get();
    if (!bar) return;
    // The balance is shown as a whole number, rounded down and not below zero: 12.7 reads 12 and
    // -3 reads 0.
    if (engine::Text* t = PanelButtons::TextAt(bar->transform(), "txtCoin"))
        t->text = std::to_string(static_cast<long long>(std::floor(std::max(0.0, coins))));
}

void NoMoreMoveUI::FadeFish(float to, float seconds, float delay) {
    engine::GameObject* fish = fishFigure.Get();
    engine::Image* img = fish ? fish->GetComponent<engine::Image>() : nullptr;
    if (!img) return;
    // The image is the tween's target, so this stops a fade still running or waiting out its
    // delay; otherwise a quick hide and show would leave two tweens writing the same alpha.
    engine::Tween::Kill(img);
    engine::WeakRef<engine::Image> ref(img);
    engine::Tween::To([ref] { return ref ? ref->color.a : 0.0f; },
                      [ref](float a) {
                          if (engine::Image* i = ref.Get()) i->color.a = a;
                      },
                      to, seconds)
        .SetDelay(delay)
        .SetTarget(img);
}

void NoMoreMoveUI::OnShow() {
    QuorlyGame::TAEvent::SendEvent("ad_exposure", {{"ad_scene", "revive"}});
    isGiveUp = false;
    UpdateNeedCoint();
    PanelButtons::SetActive(coinBar.Get(), true);
    RefreshCoinBar(ClientManager::Instance().mUserData.Coin);
    FadeFish(1, 0.15f, 0);
    QuorlyGame::TAEvent::SendWindowPopupEvent("dead_game");
    ClearChoice();
    PanelButtons::SetActive(fishFigure.Get(), true);
    // All three are hidden first, as an earlier show may have left another one on. The branches
    // then turn on exactly one: free while no deal has been completed, else video if ready, else
    // coins.
    PanelButtons::SetActive(btnFree.Get(), false);
    PanelButtons::SetActive(btnMagic.Get(), false);
    PanelButtons::SetActive(btnMagicCoin.Get(), false);
    if (ClientManager::Instance().mGameEventData.completeDeals == 0) {
        PanelButtons::SetActive(btnFree.Get(), true);
    } else if (AdSdk::Instance().IsVideoReady()) {
        PanelButtons::SetActive(btnMagic.Get(), true);
    } else {
        PanelButtons::SetActive(btnMagicCoin.Get(), true);
        if (engine::Text* t = coinPriceText.Get()) t->text = std::to_string(needCoin);
    }
    PanelButtons::SetActive(btnClose.Get(), true);
    // The panel's fade-in takes no taps: a tap that ended the deal must not also pick a wand.
    openedAt_ = engine::Time::unscaledTime();
    // Called by hand so the input block is in force at once, not only from the next regular
    // update.
    Update();
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
}

void NoMoreMoveUI::Update() {
    if (auto* group = GetComponent<engine::CanvasGroup>()) {
        // At 0.3 s the group is not interactable, at 0.4 s it is. Raycasts stay blocked
        // throughout, so refused taps do not fall through to the table. Unscaled time lets the
        // block end even at a time scale of 0.
        const bool open = engine::Time::unscaledTime() - openedAt_ >= kInputBlockSeconds;
        group->interactable = open;
        group->blocksRaycasts = true;
    }
    UIBase::Update();
}

void NoMoreMoveUI::OnHide() {
    FadeFish(0, 0.2f, 0.2f);
    PanelButtons::SetActive(coinBar.Get(), false);
}

void NoMoreMoveUI::RunWand(const char* kind) {
    auto& gm = GameManager::Instance();
    gm.AddMagicWand();
    if (SolitaireMarlune::GamePlayControl::HasInstance())
        SolitaireMarlune::GamePlayControl::Instance().ShowMagicWandEffect();
    auto& client = ClientManager::Instance();
    client.mUserData.isUsedHelpMagic = 1;
    client.SaveUserData();
    // Comparing through a std::string tests the characters; == on two const char pointers would
    // compare addresses.
    const std::string k = kind;
    if (k == "video") client.AddWatchNum();
    // needCoin still holds the price paid, as the purchase raised the buy count but did not
    // recompute it.
    if (k == "coin") QuorlyGame::TAEvent::SendCoinsUpdateEvent(QuorlyGame::TEAEventType::Relive, -needCoin);
}

void NoMoreMoveUI::OnBtnMagicFreeClick() {
    ClearChoice();
    QuorlyGame::TAEvent::SendButtonClickEvent("dead_game", "magic");
    engine::WeakRef<NoMoreMoveUI> self(this);
    // Only stored here. OnAfterHide runs it when the panel is out of the way, and the weak
    // reference turns it into nothing if the panel dies first.
    mAction = [self] {
        if (auto* p = self.Get()) p->RunWand("free");
    };
    UIManager::Instance().Hide(UIPanelType::NoMoreMove);
}

void NoMoreMoveUI::OnBtnMagicClick() {
    ClearChoice();
    QuorlyGame::TAEvent::SendButtonClickEvent("dead_game", "magic");
    if (!AdSdk::Instance().IsVideoReady()) {
        Helper::ShowTipsPopup(PanelButtons::Localized("tips.hint.noad"));
        return;
    }
    engine::WeakRef<NoMoreMoveUI> self(this);
    mAction = [self] {
        if (auto* p = self.Get()) p->RunWand("video");
    };
    UIManager::Instance().Hide(UIPanelType::NoMoreMove);
}

void NoMoreMoveUI::OnBtnMagicCoinClick() {
    ClearChoice();
    auto& client = ClientManager::Instance();
    // A balance equal to the price is enough. Coins are taken before the panel hides, so
    // OnAfterHide has only the wand left to run; with too few coins nothing is charged and
    // isCoinShop leads to the shop.
    if (client.mUserData.Coin >= needCoin) {
        QuorlyGame::TAEvent::SendButtonClickEvent("dead_game", "magic");
        QuorlyGame::TAEvent::SendEvent("magic_use");
        GameManager::Instance().AddMagicWandBuyTimes();
        client.AddCoin(-needCoin, "magic");
        RefreshCoinBar(client.mUserData.Coin);
        engine::WeakRef<NoMoreMoveUI> self(this);
        mAction = [self] {
            if (auto* p = self.Get()) p->RunWand("coin");
        };
        // Tells OnAfterHide that this wand is paid for; without it the stored action would be put
        // behind a video.
        isCoinBtn = true;
    } else {
        isCoinShop = true;
    }
    UIManager::Instance().Hide(UIPanelType::NoMoreMove);
}

void NoMoreMoveUI::OnBtnGiveUpClick() {
    ClearChoice();
    QuorlyGame::TAEvent::SendButtonClickEvent("dead_game", "cancel");
    isGiveUp = true;
    // The game menu takes the screen next: the shared dim stays up.
    autoShowMask = false;
    UIManager::Instance().Hide(UIPanelType::NoMoreMove);
    autoShowMask = true;
}

void NoMoreMoveUI::OnBtnRetryClick() {
    ClearChoice();
    // The round id is read before RestartGame, so the fail event names the deal that was lost and
    // not the new one.
    mRetryAction = [] {
        auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
        ctrl.SetGameFail();
        QuorlyGame::TAEvent::SendButtonClickEvent("nomoreMoveWnd", "retry");
        const auto round = ctrl.GetCurrentRound();
        QuorlyGame::TAEvent::SendFailEvent(round ? round->roundId : std::string());
        ctrl.RestartGame();
        auto& client = ClientManager::Instance();
        client.mGameEventData.deadTimes += 1;
        client.SaveGameEventData();
    };
    UIManager::Instance().Hide(UIPanelType::NoMoreMove);
}

void NoMoreMoveUI::OnBtnCloseClick() {
    ClearChoice();
    UIManager::Instance().Hide(UIPanelType::NoMoreMove);
}

bool NoMoreMoveUI::OnBack() {
    OnBtnGiveUpClick();
    return true;
}

// Acts on the recorded choice in a fixed order: shop, retry, give-up, then wand or nothing. The
// first three return early, so GameContinue goes out only when play resumes in the same deal.
void NoMoreMoveUI::OnAfterHide() {
    UIManager& ui = UIManager::Instance();
    if (isCoinShop) {
        // The coin shop; once it closes, it opens this panel again over the table.
        auto& shop = GameUIHooks::Get().showCoinStore;
        if (shop && shop("death_coin_btn")) {
            GameScreenCalls::FadeWnd(false);
            return;
        }
        engine::Log::Info("NoMoreMoveUI: no coin shop to open");
        ui.Show(UIPanelType::NoMoreMove);
        return;
    }
    if (mRetryAction) {
        // Moved out and cleared before the call, since a moved-from std::function has no
        // guaranteed value and the call itself may lead back to this panel and store a new choice.
        auto retry = std::move(mRetryAction);
        mRetryAction = nullptr;
        retry();
        return;
    }
    if (isGiveUp) {
        if (SolitaireMarlune::GamePlayControl::HasInstance())
            SolitaireMarlune::GamePlayControl::Instance().isGiveUp = true;
        UIBase* menu = ui.GetUI(UIPanelType::GameMenu, true);
        if (menu) menu->autoShowMask = false;
        ui.Show(UIPanelType::GameMenu);
        if (menu) menu->autoShowMask = true;
        return;
    }
    engine::Messenger::Broadcast(GameEvent::GameContinue);
    if (!mAction) return;
    auto wand = std::move(mAction);
    mAction = nullptr;
    isHelperMagic = true;
    // Free and paid wands run at once. The first test is the same as in OnShow, so a player with
    // no completed deal is not sent to a video.
    if (ClientManager::Instance().mGameEventData.completeDeals == 0 || isCoinBtn) {
        wand();
        return;
    }
    GameController::Instance().mAdSituation = "dead_game_magic";
    const unsigned token = ++gVideoToken;
    engine::WeakRef<NoMoreMoveUI> self(this);
    // The video flow ends without a reward when the ad layer refuses it or the video
    // closes before it has paid: the wand is then no longer pending.
    auto& bus = QuorlySDK::SdkMessenger::Bus();
    auto endWithout = [self, token] {
        NoMoreMoveUI* p = self.Get();
        if (!p || token != gVideoToken) return;
        QuorlySDK::SdkMessenger::Bus().RemoveOwner(p);
        p->ClearHelperMagic();
    };
    // Both messages lead to the same end. A close that follows a reward finds nothing to do,
    // because the reward callback below has already removed these listeners.
    bus.On<>(AdSdk::MESSAGE_ADSDK_CANCEL_EVENT, endWithout, this);
    bus.On<AdBase*, AdBase::AdEvent>(
        AdSdk::MESSAGE_ADSDK_EVENT,
        [endWithout](AdBase*, AdBase::AdEvent e) {
            if (e == AdBase::AdEvent::rewardvideo_closed) endWithout();
        },
        this);
    AdSdk::Instance().ShowRewardedVideo([self, token, wand] {
        NoMoreMoveUI* p = self.Get();
        if (!p || token != gVideoToken) return;
        QuorlySDK::SdkMessenger::Bus().RemoveOwner(p);
        p->isHelperMagic = true;
        wand();
    });
}
