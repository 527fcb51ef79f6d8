// Books what a won deal earns, in two steps: when the celebration starts it works out
// the coin total of the result screen and whether a key is due (GameWinAddData); when
// the result screen shows it grants the key, counts the deal, saves the records and
// decides on the rating prompt (GameWinAddUserData). The result screen credits the
// coins itself and reads the values kept here for the prize flights.
//
// A win is booked once: the first step marks it due, the second books it only while
// it is due and clears the mark, so a second show of the result screen books nothing.
#pragma once

#include "engine/singleton/Singleton.h"

class AddDataManager : public engine::Singleton<AddDataManager> {
public:
    static constexpr int kCompletedDealCoins = 20;

    int resultWndAddKey = 0;
    int mResultWndAddCoin = 0;

    int ResultWndAddKey() const { return resultWndAddKey; }
    void SetResultWndAddKey(int key) { resultWndAddKey = key; }
    int resultWndAddCoin() const { return mResultWndAddCoin; }

    void GameWinAddData();
    // Books the rest of the win (key, counters, saves); nothing when no win is due.
    void GameWinAddUserData();
    void CheckPopComment();

    // A win has been marked by GameWinAddData and not yet booked.
    bool IsWinToBook() const { return mWinToBook; }

private:
    bool mWinToBook = false;
};

namespace Helper {
// The deal in play is a daily-challenge deal whose day had been solved before it started.
bool GetChallengeStateIsFinish();
}  // namespace Helper
