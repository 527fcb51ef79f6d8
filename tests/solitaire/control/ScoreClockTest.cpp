// Score, move counter and clock of the deal, as the game screen sees them:
// only through "ScoreUpdated", "MoveNumUpdated", "TimeUpdated" and
// "GameManagerUpdated".
#include <chrono>

#include "engine/time/Time.h"
#include "data/GameEvent.h"
#include "tests/solitaire/CardTableFixture.h"

namespace cardtest {
namespace {

using Assets::Scripts::Game::Data::GameData;
using Assets::Scripts::Utilities::Event::GameEvent;

// Plays short deals and checks the score, the move counter and the clock through the messages they
// send. SetUp subscribes to the four messages and the handlers store what arrives in the fields,
// so a test can compare whole sequences and also see that nothing was sent. Totals and prizes that
// no message carries are read from GameManager. The tests on the clock run it with Play and need a
// first move to start it.
class ScoreClock : public CardTable {
protected:
    void SetUp() override {
        CardTable::SetUp();
        engine::Messenger::AddListener<int, bool>(GameEvent::ScoreUpdated, [this](int s, bool anim) {
            scores.push_back({s, anim});
        });
        engine::Messenger::AddListener<int>(GameEvent::MoveNumUpdated, [this](int m) { moves.push_back(m); });
        engine::Messenger::AddListener<std::string>(GameEvent::TimeUpdated,
                                                    [this](std::string t) { clock = std::move(t); });
        engine::Messenger::AddListener<GameData>(GameEvent::GameManagerUpdated,
                                                 [this](const GameData& d) { records.push_back(d); });
    }
    // Seconds of play on the frame clock, which times the deal.
    void Play(double seconds) {
        // Measures from the current frame time, so the wait can overrun by part of a frame but
        // never falls short.
        const double start = engine::Time::realtimeSinceStartup();
        while (engine::Time::realtimeSinceStartup() - start < seconds) Frames(1);
    }
    // Holds the total score after a change, not the difference, with the animation flag sent
    // along.
    std::vector<std::pair<int, bool>> scores;
    std::vector<int> moves;
    // Keeps only the latest text and stays empty until the first message, which the clock test
    // relies on.
    std::string clock;
    std::vector<GameData> records;
};

TEST_F(ScoreClock, FoundationMovesScoreAndUndoCountsAsMove) {
    Put(PileIndex::Anchor(0), "-D2 +S1");
    Layout();
    Card('S', 1)->slot->OnTapCard(Card('S', 1));
    Settle();
    ctrl_->UndoMove();
    Settle();
    // S1 reaching a foundation brings the total to 2 and undo takes it back to 0, while the
    // counter goes up both times.
    EXPECT_EQ(scores, (std::vector<std::pair<int, bool>>{{2, false}, {0, false}}));
    EXPECT_EQ(moves, (std::vector<int>{1, 2}));
    // Nothing left to undo: no move counted, the undo prop comes back.
    const int props = GameManager::Instance().GetUndoPropNum();
    ctrl_->UndoMove();
    EXPECT_EQ(moves.size(), 2u);
    EXPECT_EQ(GameManager::Instance().GetUndoPropNum(), props + 1);
}

TEST_F(ScoreClock, CardOffFoundationAtZeroNeverAddsPointsOnUndo) {
    Put(PileIndex::Site(0), "+H1");
    Put(PileIndex::Anchor(0), "+S2");
    Layout();
    Card('H', 1)->slot->OnTapCard(Card('H', 1));  // to the next empty foundation: +2 - 2
    Settle();
    EXPECT_EQ(GameManager::Instance().GameData().score, 0);
    // The history stores the net change of 0. Had it kept only the loss of 2, undo would lift the
    // score from 0 to 2.
    EXPECT_EQ(MoveHistory::Instance().Get().back().score, 0);
    ctrl_->UndoMove();
    Settle();
    EXPECT_EQ(GameManager::Instance().GameData().score, 0);
}

TEST_F(ScoreClock, ClockStartsWithFirstMoveAndPausesKeepTime) {
    Put(PileIndex::deck, "-C5 -D6");
    Layout();
    Frames(5);
    EXPECT_TRUE(clock.empty()) << "no clock before the first move";
    auto* deck = MoveRule::Instance().GetCardDeck();
    deck->OnTapCard(deck->GetTopCard());
    Play(65);
    // A few spare frames let the message for the last full second arrive.
    Frames(3);
    EXPECT_EQ(clock, "01:05");
    auto& gm = GameManager::Instance();
    gm.Pause();
    Play(30);
    EXPECT_EQ(clock, "01:05") << "a paused clock sends nothing";
    // The 30 paused seconds are left out, so ten more after continuing give 75, shown as 01:15.
    EXPECT_EQ(gm.GetTimeElapse(), 65);
    engine::Messenger::Broadcast(GameEvent::GameContinue);
    Play(10);
    Frames(3);
    EXPECT_EQ(clock, "01:15");
}

TEST_F(ScoreClock, WinBonusAndPrizesFollowTimeAndMoves) {
    struct Row {
        int seconds, moveNum, timeScore, moveScore, timeCoin, moveCoin;
    };
    // Neighbouring rows sit on both sides of a limit: 39 seconds still earn 80 and 40 earn 75, 231
    // moves earn 10 and 232 earn 5. Beyond the last limit the prize stays at 5. Coins are a fifth
    // of the score, so 80 gives 16.
    const Row rows[] = {
        {39, 33, 80, 50, 16, 10}, {40, 72, 75, 45, 15, 9}, {60, 12, 70, 60, 14, 12},
        {319, 231, 10, 10, 2, 2}, {320, 232, 5, 5, 1, 1},  {1000, 900, 5, 5, 1, 1},
    };
    auto& gm = GameManager::Instance();
    for (const Row& r : rows) {
        gm.GameData().timeElapse = r.seconds;
        gm.GameData().moveNum = r.moveNum;
        EXPECT_EQ(gm.GetTimePrizeScore(), r.timeScore) << r.seconds;
        EXPECT_EQ(gm.GetMovePrizeScore(), r.moveScore) << r.moveNum;
        EXPECT_EQ(gm.GetTimePrizeCoin(), r.timeCoin) << r.seconds;
        EXPECT_EQ(gm.GetMovePrizeCoin(), r.moveCoin) << r.moveNum;
    }
    gm.GameData().timeElapse = 41;
    gm.GameData().moveNum = 53;
    // A level is the next limit above the value: 41 seconds lie between 40 and 60, and 53 moves
    // lie below 72.
    EXPECT_EQ(gm.GetTimeLevel(), 60);
    EXPECT_EQ(gm.GetMoveLevel(), 72);
}

TEST_F(ScoreClock, WinWithoutPlayTimeAddsNoBonus) {
    auto& gm = GameManager::Instance();
    gm.Reset();
    // Drops whatever Reset has sent, so the lists show only what the win sends.
    records.clear();
    scores.clear();
    gm.GameData().moveNum = 10;
    gm.SaveWinTime();  // the clock never ran: 0 s
    gm.Pause();
    gm.SetWin();
    EXPECT_TRUE(scores.empty());
    EXPECT_TRUE(records.empty());

    gm.GameData() = {};
    gm.GameData().score = 20;
    Put(PileIndex::deck, "-C5");
    Layout();
    auto* deck = MoveRule::Instance().GetCardDeck();
    // This one tap starts the clock and counts as the single move of the deal.
    deck->OnTapCard(deck->GetTopCard());
    Play(45);
    gm.SaveWinTime();
    gm.Pause();
    gm.SetWin();
    EXPECT_EQ(gm.GameData().timeElapse, 45);
    ASSERT_FALSE(scores.empty());
    // The starting 20 gains 75 for 45 seconds and 60 for one move, making 155, sent with the
    // animation flag set.
    EXPECT_EQ(scores.back(), (std::pair<int, bool>{20 + 75 + 60, true}));
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.back().score, 155);
}

}  // namespace
}  // namespace cardtest
