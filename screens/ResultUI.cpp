/*
 * Pays out a won deal and leads the player back home. OnShow books the win and fills the texts
 * inside one store transaction, then leaves two routines running: one for the daily doubling and
 * one that lets the buttons in. The OK button, the back key and a paid video all end in OnBtnAck,
 * which closes the panel after a short wait. Each credit is also added to mCreditedCoins; OnHide
 * turns that sum into a prize list, and OnAfterHide passes the list to the home panel. The flags
 * acking_ and isWatchAD keep closing and paying to one time per show.
 */
#include "screens/ResultUI.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "data/DayStateEnum.h"
#include "data/GameEvent.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "effects/HelperFlyIcon.h"
#include "effects/HelperTips.h"
#include "engine/audio/AudioManager.h"
#include "engine/events/Messenger.h"
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/GameController.h"
#include "framework/helpers/HelperAdRate.h"
#include "framework/IBGCamera.h"
#include "framework/helpers/HelperTime.h"
#include "framework/ui/UIManager.h"
#include "framework/widgets/ButtonItem.h"
#include "screens/AddDataManager.h"
#include "screens/PanelButtons.h"
#include "screens/WinHooks.h"
#include "services/AdSdk.h"
#include "services/SdkDialogs.h"
#include "services/TAEvent.h"
#include "solitaire/control/GameData.h"
#include "solitaire/control/GameManager.h"
#include "solitaire/control/GamePlayControl.h"

namespace {

using Assets::Scripts::Game::Logic::GameManager;
using Assets::Scripts::Utilities::Event::GameEvent;
using LevelType = QuorlyGame::Define::LevelType;

constexpr const char* kReward = "Content/Center/Box/Reward";
constexpr const char* kList = "Content/Center/Box/OtherGroup/Statistics/List";
constexpr const char* kTotalNum = "Content/Center/Box/OtherGroup/Statistics/Total/Coin/Num";
constexpr const char* kKeyRow = "Content/Center/Box/OtherGroup/Statistics/Total/Key";
constexpr const char* kInfo = "Content/Center/Box/OtherGroup/Info";
constexpr const char* kDailyEffect = "Content/Center/effects_Multiply_fly_daily";

// A missing node or component is logged and returned as null, so the panel still opens with an
// incomplete template. Code that uses these members has to test them first.
template <typename T>
T* Part(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    T* c = t ? t->gameObject()->GetComponent<T>() : nullptr;
    if (!c) engine::Log::Error("ResultUI: the template has no ", path);
    return c;
}

engine::GameObject* Node(engine::Transform* root, const std::string& path) {
    engine::Transform* t = root->Find(path);
    if (!t) engine::Log::Error("ResultUI: the template has no ", path);
    return t ? t->gameObject() : nullptr;
}

void SetActive(const engine::WeakRef<engine::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

// The number of a prize text ("+45" or "45"); 0 when it holds none.
int NumberOf(const std::string& text) {
    // Reads only texts in the form Plus makes: "+45" gives 45. A text made by RewardText starts
    // with markup, so it would give 0.
    const char* s = text.c_str();
    if (*s == '+') ++s;
    return std::atoi(s);
}

std::string Plus(int n) { return "+" + std::to_string(n); }

std::string RewardText(int n) { return "<size=90>+</size>" + std::to_string(n); }

// Creates the counter on first use and returns a reference into the client's record. Changes
// therefore land in the record at once, but they still need SaveAdsMethodsData.
AdsMethodData::FaAdData& LevelDouble() {
    auto& record = ClientManager::Instance().mAdsMethodsData;
    if (!record.LevelDouble) record.LevelDouble = AdsMethodData::FaAdData{};
    return *record.LevelDouble;
}

}  // namespace

std::string ResultUI::TimeText(int timeLevel) { return "Within " + std::to_string(timeLevel) + " seconds"; }

// The move bracket the prize was earned in, not the moves taken (those are shown beside it).
std::string ResultUI::MoveText(int moveLevel) { return "Within " + std::to_string(moveLevel) + " moves"; }

void ResultUI::OnInit() {
    engine::Transform* root = transform();
    btnWatchAD = Node(root, "Content/Buttons/btnWatchAD");
    btnAck = Node(root, "Content/Buttons/btnAck");
    engine::WeakRef<ResultUI> self(this);
    for (auto [go, item, action] : {std::tuple{btnWatchAD.Get(), &btnItemWatchAD, &ResultUI::OnBtnWatchAD},
                                    std::tuple{btnAck.Get(), &btnItemAck, &ResultUI::OnBtnAck}}) {
        auto* button = go ? go->GetComponent<engine::Button>() : nullptr;
        if (!button) continue;
        // The listener holds a weak reference, so a click that arrives after the panel is gone
        // does nothing.
        button->onClick.AddListener([self, method = action] {
            if (ResultUI* r = self.Get()) (r->*method)();
        });
        ButtonItem* bi = go->GetComponent<ButtonItem>();
        if (!bi) bi = go->AddComponent<ButtonItem>();
        bi->PressSoundName = "ButtonClick";
        *item = bi;
    }
    imgStar = Part<engine::Image>(root, "Content/Center/imgStar");
    // The template position is remembered here because OnShow puts the star back to it each time.
    if (imgStar) starPos_ = imgStar->transform()->localPosition();
    txtCoin = Part<engine::Text>(root, std::string(kReward) + "/Coin/txtCoin");
    imgCoin = Part<engine::Image>(root, std::string(kReward) + "/Coin/imgCoin");
    goDoubleCoins = Node(root, std::string(kReward) + "/Coin/DoubleCoins");
    txtExp = Part<engine::Text>(root, std::string(kReward) + "/Exp/txtExp");
    imgExp = Part<engine::Image>(root, std::string(kReward) + "/Exp/imgExp");
    txtCurTimer = Part<engine::Text>(root, std::string(kInfo) + "/txtCurTimer");
    txtCurScore = Part<engine::Text>(root, std::string(kInfo) + "/txtCurScore");
    txtCurMove = Part<engine::Text>(root, std::string(kInfo) + "/txtCurMove");
    rateText = Part<engine::Text>(root, "Content/Buttons/btnWatchAD/Rate");
    coinEffect = Node(root, "Content/Center/coinEffect");
    canvasGroup = GetComponent<engine::CanvasGroup>();
    animBtnGroup = Part<engine::StateAnimator>(root, "Content/Buttons");
    reward_ = Node(root, kReward);
    space_ = Node(root, std::string(kReward) + "/Space");
    keyRow_ = Node(root, kKeyRow);
    dailyEffect_ = Node(root, kDailyEffect);
    SetActive(dailyEffect_, false);
}

void ResultUI::OnBeforeShow() { SetButtonsTouch(false); }

void ResultUI::SetText(const char* path, const std::string& value) {
    engine::Transform* t = transform()->Find(path);
    if (auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr) text->text = value;
}

engine::Text* ResultUI::TotalText() const {
    engine::Transform* t = const_cast<ResultUI*>(this)->transform()->Find(kTotalNum);
    return t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
}

// Also records the state in buttonsIn_, which OnBack reads, so the back key starts to work at the
// same moment as the buttons.
void ResultUI::SetButtonsTouch(bool touch) {
    for (ButtonItem* item : {btnItemWatchAD.Get(), btnItemAck.Get()})
        if (item) (void)item->SetTouch(touch);
    buttonsIn_ = touch;
}

void ResultUI::OnShow() {
    auto& ctrl = SolitaireMarlune::GamePlayControl::Instance();
    auto& gm = GameManager::Instance();
    auto& client = ClientManager::Instance();
    AddDataManager& add = AddDataManager::Instance();
    acking_ = false;
    // Read once, so that the base credit and the daily double below follow the same answer.
    Helper::ClearFlyIconQueue();
    // The whole win lands in one commit of the store (the cleared deal, the statistics,
    // the deal order, the coins, the key and the counters) or not at all, so a kill at
    // any moment leaves the deal either still to win or won once.
    const bool booking = add.IsWinToBook();
    {
        engine::PlayerPrefs::Transaction commit;
        // Clearing the flag keeps a second show from recording the same win again.
        if (ctrl.prepareSetWin) {
            ctrl.SetWinData(true);
            ctrl.prepareSetWin = false;
        }
        SetText((std::string(kList) + "/Seconds/second_txt").c_str(), TimeText(gm.GetTimeLevel()));
        SetText((std::string(kList) + "/Moves/move_txt").c_str(), MoveText(gm.GetMoveLevel()));
        const int timePrize = gm.GetTimePrizeCoin(), movePrize = gm.GetMovePrizeCoin();
        SetText((std::string(kList) + "/Seconds/Num").c_str(), Plus(timePrize));
        SetText((std::string(kList) + "/Moves/Num").c_str(), Plus(movePrize));
        // With a time prize of 15 and a move prize of 10, the total is 15 + 10 + 20 = 45.
        totalCoinNum = timePrize + movePrize + AddDataManager::kCompletedDealCoins;
        if (engine::Text* total = TotalText()) total->text = Plus(totalCoinNum);
        // Stays 0 when the win is not due for booking, so showing the panel again without a new
        // win sends no base coins flying.
        mCreditedCoins = 0;
        if (booking) {
            client.AddCoin(totalCoinNum, "level");
            mCreditedCoins = totalCoinNum;
        }
        isWatchAD = 1;
        // Removing the listener first keeps a repeated show from subscribing twice.
        engine::Messenger::RemoveListener(GameEvent::GameManagerUpdated, this);
        engine::WeakRef<ResultUI> self(this);
        engine::Messenger::AddListener<Assets::Scripts::Game::Data::GameData>(
            GameEvent::GameManagerUpdated,
            [self](const Assets::Scripts::Game::Data::GameData& data) {
                ResultUI* r = self.Get();
                if (!r) return;
                if (r->txtCurTimer) r->txtCurTimer->text = Helper::FormatTime(data.timeElapse);
                if (r->txtCurScore) r->txtCurScore->text = std::to_string(data.score);
                if (r->txtCurMove) r->txtCurMove->text = std::to_string(data.moveNum);
            },
            this);

        SetActive(coinEffect, false);
        for (engine::Image* img : {imgCoin.Get(), imgExp.Get(), imgStar.Get()})
            if (img) img->transform()->SetLocalScale({1, 1, 1});
        if (imgStar) imgStar->transform()->SetLocalPosition(starPos_);
        SetActive(goDoubleCoins, false);

        mInitCoins = DataManager::Instance().GetMiscInfo().winAddCoin;
        if (txtExp) txtExp->text = RewardText(0);
        // The big number is what the player receives: the whole total, not the deal prize
        // alone (which has its own row below).
        mCurScore = totalCoinNum;
        if (txtCoin) txtCoin->text = RewardText(mCurScore);
        engine::Messenger::Broadcast(GameEvent::ResultUIShow);
        if (animBtnGroup) animBtnGroup->SetTrigger("Reset");

        // Has to run before ShowBtnLater reaches its check, which picks the button animation by
        // whether the video button is active.
        CheckADBtnShow();
        // A routine left from an earlier show could still change the texts of this one, so it is
        // stopped before the new one starts.
        engine::Routines::StopTag(this, "daily");
        engine::Routines::Start(this, CheckDailyChallengeMultiply(booking), "daily");

        SetActive(keyRow_, add.ResultWndAddKey() > 0);
        add.GameWinAddUserData();

        if (space_ && reward_) {
            // The spacer is a child of the group it is counted in, so it is switched off first to
            // keep it out of the count. It comes back only when exactly two other children are
            // active: coin and exp rows together show it, a single row does not.
            space_->SetActive(false);
            int active = 0;
            engine::Transform* group = reward_->transform();
            for (int i = 0; i < group->childCount(); ++i) active += group->GetChild(i)->gameObject()->activeSelf();
            space_->SetActive(active == 2);
        }

        if (canvasGroup) canvasGroup->alpha = 1;
        if (imgStar) {
            imgStar->color = engine::Color{1, 1, 1, 1};
            imgStar->transform()->SetLocalRotation(engine::Quaternion::Euler({0, 0, 0}));
        }
        SetButtonsTouch(false);
        engine::Routines::StopTag(this, "buttons");
        engine::Routines::Start(this, ShowBtnLater(), "buttons");

        auto& freeFood = client.mAdsMethodsData.FreeFishFood;
        // The record may not exist yet, so it is created before its counter goes up. The counter
        // rises on every show, whether or not the win was booked.
        if (!freeFood) freeFood = AdsMethodData::FaAdData{};
        freeFood->frq += 1;
        client.SaveAdsMethodsData();
    }

    // From here on the transaction's scope is closed, so the events, the sound and the panel
    // changes below are not part of the booking.
    QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("victory_popup");
    engine::AudioManager::Get().PlaySound("Complete");
    UIManager::Instance().Hide(UIPanelType::Pause);
    QuorlySDK::AdSdk::Instance().HideBanner();
    QuorlyGame::TAEvent::SendBannerHideEvent("open_result_wnd");
    // The tank zooms back to rest while the result screen is up.
    if (IBGCamera* background = GameController::Instance().bgCamera.Get())
        (void)background->LoadMain(static_cast<int>(UIPanelType::Result));
}

// Only a normal deal can get the video button, and only if the counter check allows the offer and
// a video is ready. The counter goes up before that check, so the current show is included in it.
// It is saved even when no offer results, because it has changed by then.
void ResultUI::CheckADBtnShow() {
    if (GameController::Instance().mLevelType != LevelType::NORMAL) {
        SetActive(btnWatchAD, false);
    } else {
        AdsMethodData::FaAdData& counter = LevelDouble();
        counter.frq += 1;
        if (DataManager::Instance().GetTodayDoubleCoinAdsMethods(counter, true)) {
            QuorlyGame::TAEvent::SendEvent("ad_exposure", {{"ad_scene", "complete"}});
            if (rateText) rateText->text = "x" + std::to_string(Helper::dailyADRate);
            SetActive(btnWatchAD, QuorlySDK::AdSdk::Instance().IsVideoReady());
        } else {
            SetActive(btnWatchAD, false);
        }
        ClientManager::Instance().SaveAdsMethodsData();
    }
    SetActive(btnAck, true);
}

engine::Routine ResultUI::CheckDailyChallengeMultiply(bool credit) {
    SetActive(dailyEffect_, false);
    if (GameController::Instance().mLevelType != LevelType::DAILY ||
        ClientManager::Instance().GetChallengeParam().state == static_cast<int>(DayStateEnum::Finish))
        co_return;
    // The credit comes before the first wait, so closing the panel early cannot lose it. With a
    // total of 45, OnShow has credited 45 and this adds another 45, which brings mCreditedCoins to
    // 90.
    if (credit) {
        ClientManager::Instance().AddCoin(totalCoinNum, "daily");
        mCreditedCoins += totalCoinNum;
    }
    co_await engine::Wait::Seconds(2.25f);
    SetActive(dailyEffect_, true);
    Helper::ShowTouchMask(0.85f, true);
    co_await engine::Wait::Seconds(0.85f);
    // Counting starts from the number on screen, 2.25 + 0.85 = 3.1 seconds into the routine. If
    // the text is missing, the stored total is used. A shown "+45" counts up to "+90".
    const int shown = TotalText() ? NumberOf(TotalText()->text) : totalCoinNum;
    NumChangeAnim(shown, shown * 2);
    mCurScore = totalCoinNum * 2;
    if (txtCoin) txtCoin->text = RewardText(mCurScore);
}

engine::Routine ResultUI::ShowBtnLater() {
    co_await engine::Wait::Seconds(delayShowBtn);
    // The choice is made after the delay, from the button's state at that time. With the default
    // delay and no video button, the buttons accept touches after 2 + 0.1 + 0.3 = 2.4 seconds.
    if (btnWatchAD && btnWatchAD->activeSelf()) {
        co_await engine::Wait::NextFrame();
        if (animBtnGroup) animBtnGroup->SetTrigger("ADBtnIn");
    } else {
        co_await engine::Wait::Seconds(0.1f);
        if (animBtnGroup) animBtnGroup->SetTrigger("OkBtnIn");
    }
    co_await engine::Wait::Seconds(0.3f);
    // Once closing has begun, the buttons must stay locked.
    if (!acking_) SetButtonsTouch(true);
}

void ResultUI::NumChangeAnim(int start, int end) {
    // Both callbacks share this value, so it lives as long as the tween needs it, even after this
    // method has returned. The text is looked up again at each step through a weak reference, so
    // the count may outlast the panel. Fractions are cut off: 67.9 shows as "+67".
    auto value = std::make_shared<float>(static_cast<float>(start));
    engine::WeakRef<ResultUI> self(this);
    engine::Tween::To([value] { return *value; },
                      [value, self](float v) {
                          *value = v;
                          if (ResultUI* r = self.Get())
                              if (engine::Text* total = r->TotalText())
                                  total->text = Plus(static_cast<int>(std::floor(v)));
                      },
                      static_cast<float>(end), 0.4f)
        .SetId("coinNumChange");
}

void ResultUI::OnBtnWatchAD() {
    // Refuses a tap once closing has begun or this show's video has been paid.
    if (acking_ || isWatchAD != 1) return;
    QuorlySDK::AdSdk& ads = QuorlySDK::AdSdk::Instance();
    if (!ads.IsVideoReady()) {
        Helper::ShowTipsPopup(PanelButtons::Localized("tips.hint.noad"));
        return;
    }
    GameController::Instance().mAdSituation = "result_btn";
    engine::WeakRef<ResultUI> self(this);
    ads.ShowRewardedVideo([self] {
        ResultUI* r = self.Get();
        // Paid once, and only to the screen still waiting for it.
        if (!r || r->isWatchAD != 1 || r->acking_ || !r->gameObject()->activeSelf()) return;
        // The buttons are locked and the state is set to 2 before any coins are added, so a second
        // callback stops at the check above.
        r->SetButtonsTouch(false);
        r->isWatchAD = 2;
        // The multiplier of this offer, which is not always 2.
        r->mCurScore = r->totalCoinNum * Helper::dailyADRate;
        if (r->txtCoin) r->txtCoin->text = RewardText(r->mCurScore);
        {
            engine::PlayerPrefs::Transaction commit;
            auto& client = ClientManager::Instance();
            // Only the difference is added, because the base total belongs to the booking in
            // OnShow. With a total of 45 and a rate of 3, the extra is 135 - 45 = 90, and the big
            // number shows 135. At a rate of 1 the extra would be 0.
            const int extra = r->totalCoinNum * Helper::dailyADRate - r->totalCoinNum;
            client.AddCoin(extra, "video");
            r->mCreditedCoins += extra;
            LevelDouble().num += 1;
            client.SaveAdsMethodsData();
            client.AddWatchADNumWhenResult();
            client.AddWatchNum();
        }
        QuorlyGame::TAEvent::SendCoinsUpdateEvent(QuorlyGame::TEAEventType::LevelDouble,
                                                  AddDataManager::Instance().resultWndAddCoin());
        if (r->btnItemAck) (void)r->btnItemAck->SetTouch(true);
        // Closes the panel by the same path as the OK button, so the player needs no further tap.
        r->OnBtnAck();
    });
}

void ResultUI::OnBtnAck() {
    // The first caller wins, and later taps or back presses are ignored. The pending button
    // routine is stopped as well, since it would otherwise go on to play the entry animation.
    if (acking_) return;
    acking_ = true;
    SetButtonsTouch(false);
    engine::Routines::StopTag(this, "buttons");
    engine::Routines::Start(this, AckLater(), "ack");
}

engine::Routine ResultUI::AckLater() {
    co_await engine::Wait::Seconds(0.2f);
    // The move to the home screen is requested before this panel hides, because OnAfterHide looks
    // up the home panel to hand over the prizes.
    UIManager::Instance().HideGameToMainWnd();
    UIManager::Instance().Hide(UIPanelType::Result);
}

bool ResultUI::OnBack() {
    if (buttonsIn_ && !acking_) OnBtnAck();
    // Returns true in both cases, so a press that comes too early has no effect here.
    return true;
}

void ResultUI::OnHide() {
    // The list has to be ready before OnAfterHide, which decides by it whether there is anything
    // to fly.
    PreparePrizeFlyAnim();
    engine::Messenger::RemoveListener(GameEvent::GameManagerUpdated, this);
}

void ResultUI::PreparePrizeFlyAnim() {
    prizeInfos.clear();
    // The rate goes back to 1 unless a video was paid on this show; after a paid one it keeps its
    // value beyond the hide.
    if (isWatchAD <= 1) Helper::dailyADRate = 1;
    AddDataManager& add = AddDataManager::Instance();
    if (add.ResultWndAddKey() > 0) {
        ItemGetAnimInfo key;
        key.SetTypeAndValue(ItemType::key, add.ResultWndAddKey());
        prizeInfos.push_back(key);
    }
    // What was credited flies home, whatever the total text shows at this moment.
    if (mCreditedCoins > 0) {
        // Carries the sum of this show's credits: 45 for a plain win, 90 after a daily double, 135
        // after a video at rate 3. The last argument tells whether a video was paid.
        ItemGetAnimInfo coins;
        coins.SetTypeAndValue(ItemType::coin, mCreditedCoins, isWatchAD > 1);
        prizeInfos.push_back(coins);
    }
    const ScoreMadnessData& score = ClientManager::Instance().mScoreMadnessData;
    // Cleared first, so a win outside the event does not inherit the flag of an earlier one.
    Helper::ScoreActivityCheckFlag = false;
    if (score.isInScoreMadness && score.curScoreMadnessLevel > 0) {
        Helper::ScoreActivityCheckFlag = true;
        ItemGetAnimInfo points;
        const auto& obtained = WinHooks::Get().eventScoreObtained;
        // Without a hook the entry is still added, with 0 points.
        points.SetTypeAndValue(ItemType::scoreMadnessPoints, obtained ? obtained() : 0);
        prizeInfos.push_back(points);
    }
}

void ResultUI::OnAfterHide() {
    if (ClientManager::Instance().mGameEventData.completeDeals >= 20)
        QuorlySDK::RateController::Instance().SetIsRated(true);
    // The flights keep the touch mask up until the fly-icon queue lets go of it; with
    // nothing to fly nobody would, so the mask stays down.
    UIBase* home = UIManager::Instance().GetUI(UIPanelType::Home, false);
    if (home && !prizeInfos.empty()) {
        Helper::ShowTouchMask(0, false);
        home->PrepareItemFly(prizeInfos);
    }
    QuorlyGame::TAEvent::SendFunnelNewPlayerEvent("victory_close");
}
