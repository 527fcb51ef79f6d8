/*
 * Turns a won deal into rewards in two stages that share mWinToBook. GameWinAddData works out the
 * coins and the key and sets the mark; GameWinAddUserData consumes it, raises the deal counters,
 * lets CheckPopComment decide on the rating prompt and then saves. The counter has to go up before
 * CheckPopComment reads it, and the saves come last so that they include it.
 */
#include "screens/AddDataManager.h"

#include "data/DayStateEnum.h"
#include "data/records/ClientManager.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "effects/HelperPopWnd.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"
#include "screens/WinHooks.h"
#include "services/AdSdk.h"
#include "services/FirebaseManager.h"
#include "services/SdkDialogs.h"
#include "services/TAEvent.h"
#include "solitaire/control/GameManager.h"

using LevelType = QuorlyGame::Define::LevelType;

bool Helper::GetChallengeStateIsFinish() {
    return GameController::Instance().mLevelType == LevelType::DAILY &&
           ClientManager::Instance().GetChallengeParam().state == static_cast<int>(DayStateEnum::Finish);
}

void AddDataManager::GameWinAddData() {
    UIManager::Instance().GetUI(UIPanelType::HomeFuncBar, true);
    auto& gm = Assets::Scripts::Game::Logic::GameManager::Instance();
    // A time prize of 30 and a move prize of 15 give 30 + 15 + 20 = 65.
    mResultWndAddCoin = gm.GetTimePrizeCoin() + gm.GetMovePrizeCoin() + kCompletedDealCoins;
    resultWndAddKey = 1;
    if (SolitaireMarlune::DataStatistics::Instance().lastPlayLevelType() == LevelType::DAILY) resultWndAddKey = 0;
    mWinToBook = true;
}

void AddDataManager::GameWinAddUserData() {
    if (!mWinToBook) return;
    // Cleared before the calls below, so a repeated call returns at the check above.
    mWinToBook = false;
    QuorlyGame::TAEvent::SendCoinsUpdateEvent(QuorlyGame::TEAEventType::Level, mResultWndAddCoin);
    if (const auto& addKey = WinHooks::Get().addKey) addKey(resultWndAddKey);
    auto& client = ClientManager::Instance();
    if (SolitaireMarlune::DataStatistics::Instance().lastPlayLevelType() == LevelType::DAILY) {
        // Replaying a day that was already solved adds no deal and brings no prompt, but the
        // end-of-deal event still goes out.
        if (!Helper::GetChallengeStateIsFinish()) {
            client.mGameEventData.completeDeals += 1;
            CheckPopComment();
        }
        QuorlyGame::TAEvent::SendDailyChallengeEndDealEvent(client.GetChallengeParam().isToday,
                                                            client.GetChallengeDate());
    } else {
        // An ordinary win raises both counters; a daily win raises only the one in mGameEventData,
        // which CheckPopComment reads.
        client.mUserData.completeDeals += 1;
        client.mGameEventData.completeDeals += 1;
        CheckPopComment();
    }
    client.SaveGameEventData();
    client.SaveUserData();
    client.SaveDailyChallengeData();
}

void AddDataManager::CheckPopComment() {
    const int n = ClientManager::Instance().mGameEventData.completeDeals;
    QuorlyGame::TAEvent::SendShowSelfADEvent(QuorlySDK::AdSdk::Instance().IsShowSelfAd() ? "TRUE" : "FALSE");
    auto& rate = QuorlySDK::RateController::Instance();
    if (rate.rated()) return;
    // For a player not yet marked as rated, with ADPopDealNum 3 and PopCommentPuzzle 5: n = 2
    // leaves, n = 4 sends the force event without a panel, n = 5 queues the panel.
    if (n < FirebaseManager::Instance().PopCommentPuzzle) {
        if (n < DataManager::Instance().ADPopDealNum) return;
        QuorlyGame::TAEvent::SendCommentWndForceEvent(n);
        rate.SetIsRated(true);
        return;
    }
    QuorlyGame::TAEvent::SendCommentWndOpenEvent(n);
    Helper::PopWndMsg msg;
    msg.UIName = UIPanelType::Comment;
    msg.Priority = 1;
    msg.Action = [] {
        UIManager& ui = UIManager::Instance();
        // A build without the rating panel lets the queue go on at once.
        if (ui.GetUI(UIPanelType::Comment, true)) ui.Show(UIPanelType::Comment);
        else Helper::FinishPopWndAction(UIPanelType::Comment);
    };
    Helper::AddPopWnd(std::move(msg), -1);
    // Set as soon as the panel is queued, without waiting for the player's answer.
    rate.SetIsRated(true);
}
