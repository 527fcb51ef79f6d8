// The saved deal: a table killed at any frame resumes as it was after its last
// completed move (piles, faces, score, moves, clock), with the undo history kept
// only while it matches the table; a broken saved deal gives way to a new deal.
#include <filesystem>

#include "ControlFixture.h"
#include "data/records/DataStatistics.h"
#include "data/tables/DataManager.h"
#include "solitaire/selection/CustomLevelManager.h"
#include "data/records/DataStorage.h"
#include "data/EventDefine.h"
#include "data/codec/RecordJson.h"
#include "engine/platform/Log.h"
#include "solitaire/control/TotalStats.h"
#include "tests/engine/EngineReset.h"

namespace controltest {
namespace {

namespace fs = std::filesystem;
using SolitaireMarlune::CustomLevelManager;
using SolitaireMarlune::DataStatistics;

struct PileState {
    std::vector<std::tuple<int, int, bool>> cards;
    bool operator==(const PileState&) const = default;
};

class SavedDeal : public ControlTable {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_saved_deal_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        ASSERT_TRUE(engine::PlayerPrefs::Open((dir_ / "prefs.sqlite").string()));
        ControlTable::SetUp();
    }
    void TearDown() override {
        ControlTable::TearDown();
        engine::PlayerPrefs::Close();
        fs::remove_all(dir_);
    }

    // A deal in the middle of play: hidden cards in the columns, cards in the stock.
    void MidGame() {
        Put(PileIndex::Site(0), "+S1");
        Put(PileIndex::Anchor(0), "-D5 -S7 +H9");
        Put(PileIndex::Anchor(1), "-C4 +C10");
        Put(PileIndex::Anchor(2), "-H6 +S2");
        Put(PileIndex::Anchor(3), "+H13 +S12");
        Put(PileIndex::deck, "-D12 -C1 -H1 -D1 -S3");
        Put(PileIndex::draw, "+D4");
        // Every other card waits in the stock, so the table holds all 52.
        CardList rest;
        for (CardBase* c : ctrl_->deck)
            if (!c->slot) rest.push_back(c);
        for (CardBase* c : rest) c->Show(true);
        Pile(PileIndex::deck)->AddCards(rest, -1);
        ctrl_->gameDateTime = {2027, 3, 14};
        Layout();
        ctrl_->SaveHistory();
    }

    std::vector<PileState> Piles() {
        std::vector<PileState> out;
        for (CardSlot* s : MoveRule::Instance().AllCardSlot()) {
            PileState p;
            for (CardBase* c : s->cardStack) p.cards.emplace_back(static_cast<int>(c->suit), c->rank, c->flip);
            out.push_back(p);
        }
        return out;
    }

    // The app dies now: only what the store has committed to its file survives.
    void KillAndRestart() {
        engine::PlayerPrefs::WaitForWriter();  // the writer has done what it was handed
        const fs::path killed = dir_ / "killed";
        fs::create_directories(killed);
        for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
            if (fs::exists(dir_ / f)) fs::copy_file(dir_ / f, killed / f, fs::copy_options::overwrite_existing);
        enginetest::ResetEngine();
        ASSERT_TRUE(engine::PlayerPrefs::Open((killed / "prefs.sqlite").string()));
        app_.reset();
        ControlTable::SetUp();
        ctrl_->gameInit = true;  // a fresh start: nothing on the table yet
    }

    fs::path dir_;
};

TEST_F(SavedDeal, KilledInFlightResumesAfterTheLastMove) {
    MidGame();
    auto& gm = GameManager::Instance();
    Pile(PileIndex::deck)->OnTapCard(Pile(PileIndex::deck)->GetTopCard());  // draw D12
    Frames(1);
    Pile(PileIndex::Anchor(2))->OnTapCard(Card('S', 2));  // S2 home, H6 turns over
    Frames(1);
    engine::CalendarClock::Advance(std::chrono::seconds(42));
    Pile(PileIndex::Anchor(0))->OnTapCard(Card('H', 9));  // H9 onto C10, S7 turns over
    Frames(1);                                            // the card is still in flight here
    ASSERT_GT(ctrl_->cardIsMovingCount, 0);
    const auto piles = Piles();
    const int score = gm.GameData().score, moves = gm.GameData().moveNum, seconds = gm.GetTimeElapse();
    ASSERT_EQ(moves, 3);

    KillAndRestart();
    ASSERT_TRUE(ctrl_->GetGameIsOld());
    EXPECT_EQ(ctrl_->gameDateTime.month, 3);
    ASSERT_TRUE(ctrl_->LoadGame());
    Settle();
    EXPECT_EQ(Piles(), piles);
    auto& resumed = GameManager::Instance();
    EXPECT_EQ(resumed.GameData().score, score);
    EXPECT_EQ(resumed.GameData().moveNum, moves);
    EXPECT_EQ(resumed.GetTimeElapse(), seconds);
    EXPECT_TRUE(ctrl_->InPlay());
    // After a restart there is no history: undo gives the prop back and changes nothing.
    EXPECT_EQ(MoveHistory::Instance().Count(), 0);
    ctrl_->UndoMove();
    Settle();
    EXPECT_EQ(Piles(), piles);
}

TEST_F(SavedDeal, ResumeInTheSameRunKeepsOnlyTheHistoryOfTheSavedTable) {
    MidGame();
    Pile(PileIndex::Anchor(0))->OnTapCard(Card('H', 9));
    Settle();
    const auto afterMove = Piles();
    // The table is resumed from its save while the history in memory holds something else.
    MoveHistory::Instance().Clear();
    MoveHistory::Instance().Add(Move::CreateMove(PileIndex::deck, PileIndex::draw, 1, false, 0, true, -1, true));
    ASSERT_TRUE(ctrl_->LoadGame());
    Settle();
    EXPECT_EQ(Piles(), afterMove);
    ASSERT_EQ(MoveHistory::Instance().Count(), 1);
    ctrl_->UndoMove();  // takes back exactly the move that led to the saved table
    Settle();
    EXPECT_EQ(Pile(PileIndex::Anchor(0))->GetTopCard(), Card('H', 9));
    EXPECT_EQ(Pile(PileIndex::Anchor(1))->GetTopCard(), Card('C', 10));
}

TEST_F(SavedDeal, BrokenSavedDealIsRefusedAndNothingElseIsTouched) {
    struct Case {
        const char* name;
        const char* key;
        std::string value;
    };
    const std::vector<Case> cases = {
        {"unreadable pile", "SaveHistory_CardAnchor_9", "\"{broken\""},
        {"card twice", "SaveHistory_CardAnchor_13",
         "\"{\\\"anchorIndex\\\":13,\\\"cards\\\":[{\\\"suit\\\":0,\\\"rank\\\":1,\\\"flip\\\":true}]}\""},
        {"pile of another index", "SaveHistory_CardSite_1", "\"{\\\"anchorIndex\\\":2,\\\"cards\\\":[]}\""},
        {"date that is no day", "SaveHistory_DateTime", "\"02/30/2027\""},
        {"unreadable deal record", "GameData", "{\"score\":1"},
        {"pile that is no text", "SaveHistory_CardDraw", "{broken"},
        {"missing pile", "SaveHistory_CardDeck", ""},
    };
    MidGame();
    ClientManager::Instance().SaveUserData();
    TotalStats::Instance();
    engine::PlayerPrefs::Save();
    const std::string user = engine::PlayerPrefs::GetString("mUserData");
    const std::string stats = engine::PlayerPrefs::GetString(TotalStats::kDraw1Key);
    for (const Case& c : cases) {
        ctrl_->SaveHistory();
        ASSERT_TRUE(ctrl_->GetGameIsOld()) << c.name;
        engine::PlayerPrefs::SetString(c.key, c.value);
        engine::LogCapture log;
        EXPECT_FALSE(ctrl_->GetGameIsOld()) << c.name;
        EXPECT_FALSE(ctrl_->LoadGame()) << c.name;
        // A damaged deal says so and keeps its text; a deal saved in part ends quietly.
        if (!c.value.empty()) {
            EXPECT_TRUE(log.Contains("Saved deal is unreadable")) << c.name << ": " << log.Text();
            EXPECT_EQ(engine::PlayerPrefs::GetString(std::string(c.key) + "_corrupt"), c.value) << c.name;
        }
        for (const char* key : {"GameData", "SaveHistory_DateTime", "SaveHistory_CardDeck", "SaveHistory_CardDraw"})
            engine::PlayerPrefs::DeleteKey(std::string(key) + "_corrupt");
        for (CardSlot* pile : MoveRule::Instance().AllCardSlot())
            if (pile) engine::PlayerPrefs::DeleteKey("SaveHistory_" + pile->type() + "_corrupt");
    }
    EXPECT_EQ(engine::PlayerPrefs::GetString("mUserData"), user);
    EXPECT_EQ(engine::PlayerPrefs::GetString(TotalStats::kDraw1Key), stats);
}

// The restore fills the piles a frame after LoadGame; a pause in between (the app
// losing focus while it resumes) must not write the still empty table over the deal.
TEST_F(SavedDeal, NothingIsSavedWhileARestoreRuns) {
    MidGame();
    const auto piles = Piles();
    KillAndRestart();
    ASSERT_TRUE(ctrl_->LoadGame());
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    KillAndRestart();  // killed before the restore's frame
    ASSERT_TRUE(ctrl_->LoadGame());
    Settle();
    EXPECT_EQ(Piles(), piles);
}

TEST_F(SavedDeal, ResumesAsTheDealItWasWhenThePlayStatisticsAreLost) {
    DataStatistics::Instance().StartGame(352, QuorlyGame::Define::LevelType::NORMAL);
    MidGame();
    engine::PlayerPrefs::SetString(DataStatistics::keyData, "{\"roundOrder\":");  // unreadable
    engine::PlayerPrefs::Save();
    KillAndRestart();
    ASSERT_EQ(DataStatistics::Instance().lastPlayLevelId(), -1);
    ASSERT_TRUE(ctrl_->LoadGame());
    Settle();
    EXPECT_EQ(DataStatistics::Instance().lastPlayLevelId(), 352);
    EXPECT_EQ(DataStatistics::Instance().lastPlayLevelType(), QuorlyGame::Define::LevelType::NORMAL);

    // A deal saved by an older build names no deal: the statistics still tell.
    Json record = Json::parse(engine::PlayerPrefs::GetString("GameData"));
    record.erase("levelId");
    record.erase("levelType");
    engine::PlayerPrefs::SetString("GameData", record.dump());
    EXPECT_TRUE(ctrl_->GetGameIsOld());
}

TEST_F(SavedDeal, AFieldOutsideItsRangeDefaultsAndTheDealResumes) {
    MidGame();
    Json record = Json::parse(engine::PlayerPrefs::GetString("GameData"));
    record["moveNum"] = 2147483647;
    const std::string bad = record.dump();
    engine::PlayerPrefs::SetString("GameData", bad);
    engine::LogCapture log;
    ASSERT_TRUE(ctrl_->LoadGame());
    Settle();
    EXPECT_EQ(GameManager::Instance().GameData().moveNum, 0);
    EXPECT_TRUE(log.Contains("\"GameData\"")) << log.Text();
    EXPECT_EQ(engine::PlayerPrefs::GetString("GameData_corrupt"), bad);
    GameManager::Instance().AddMoves();
    EXPECT_EQ(GameManager::Instance().GameData().moveNum, 1);
}

TEST_F(SavedDeal, NothingIsWrittenWhileNoDealIsInPlay) {
    MidGame();
    const std::string saved = engine::PlayerPrefs::GetString("SaveHistory_CardAnchor_7");
    Pile(PileIndex::Anchor(0))->OnTapCard(Card('H', 9));
    ctrl_->autoPlaying = true;  // dealing or auto-completing
    Frames(2);
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    EXPECT_EQ(engine::PlayerPrefs::GetString("SaveHistory_CardAnchor_7"), saved);
    ctrl_->autoPlaying = false;
    engine::Messenger::Broadcast(QuorlyGame::EventDefine::PAUSE_GAME);
    EXPECT_NE(engine::PlayerPrefs::GetString("SaveHistory_CardAnchor_7"), saved);
}

// A custom level is started as a saved deal behind the table's back: the resume lays
// it out as that level (not with the last deal's numbers or undo history), a retry deals
// it again, and its win is booked at once and ends the level.
TEST_F(SavedDeal, ACustomLevelIsLaidOutRetriedAndWon) {
    const std::string stock =
        "1-12 1-1 0-10 3-2 1-8 1-2 0-2 2-4 1-9 1-10 0-11 3-13 2-5 3-3 3-9 1-5 2-2 3-1 0-13 3-4 2-1 2-12 2-6 0-12";
    const std::vector<std::string> columns = {"0-7 0-4 1-7 2-11 3-10 3-5 3-7",
                                              "2-13 3-6 2-9 2-3 0-8 1-3",
                                              "0-9 3-8 0-1 3-11 0-5",
                                              "1-13 3-12 2-7 0-3",
                                              "2-8 1-4 0-6",
                                              "2-10 1-11",
                                              "1-6"};
    std::string anchor;
    for (const auto& c : columns) anchor += (anchor.empty() ? "" : "|") + c;
    DataManager::Instance().mCustomLevelInfo.CustomLevel = {{1000001, "", "", stock, anchor, ""}};
    auto text = [](const CardSlot* pile) {
        std::string out;
        for (const CardBase* c : pile->cardStack)
            out += (out.empty() ? "" : " ") + std::to_string(static_cast<int>(c->suit)) + "-" + std::to_string(c->rank);
        return out;
    };
    auto expectColumns = [&](const char* when) {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const CardSlot* column = Pile(PileIndex::Anchor(static_cast<int>(i)));
            EXPECT_EQ(text(column), columns[i]) << when << ", column " << i;
            for (const CardBase* c : column->cardStack)
                EXPECT_EQ(c->flip, c == column->cardStack.back()) << when << ", column " << i;
        }
        EXPECT_TRUE(Pile(PileIndex::draw)->cardStack.empty()) << when;
        EXPECT_EQ(Pile(PileIndex::deck)->cardStack.size(), 24u) << when;
        for (int s = 0; s < PileIndex::siteCount; ++s) EXPECT_TRUE(Pile(PileIndex::Site(s))->cardStack.empty()) << when;
    };

    MidGame();  // a deal played for a while
    Pile(PileIndex::Anchor(0))->OnTapCard(Card('H', 9));
    Settle();
    ASSERT_GT(GameManager::Instance().GameData().moveNum, 0);

    CustomLevelManager::Instance().SetCustomLevel(1000001);
    engine::LogCapture log;
    ASSERT_TRUE(ctrl_->LoadGame()) << log.Text();
    Settle();
    expectColumns("laid out");
    EXPECT_EQ(text(Pile(PileIndex::deck)), stock);
    EXPECT_EQ(GameManager::Instance().GameData().moveNum, 0);
    EXPECT_EQ(GameManager::Instance().GameData().score, 0);
    EXPECT_EQ(MoveHistory::Instance().Count(), 0);
    EXPECT_EQ(DataStatistics::Instance().lastPlayLevelId(), 1000001);
    auto round = ctrl_->GetCurrentRound();
    ASSERT_TRUE(round);
    EXPECT_EQ(round->levelType, QuorlyGame::Define::LevelType::CUSTOM);
    EXPECT_EQ(round->roundId, "c1000001");
    // Played on, saved and resumed, it stays the level.
    ctrl_->SaveHistory();
    ASSERT_TRUE(ctrl_->LoadGame());
    Settle();
    EXPECT_EQ(DataStatistics::Instance().lastPlayLevelId(), 1000001);

    ctrl_->RestartGame();
    Frames(2);
    for (int i = 0; i < 600 && ctrl_->autoPlaying; ++i) Frames(1);
    ASSERT_FALSE(ctrl_->autoPlaying);
    Settle();
    expectColumns("dealt again");

    // Every card home: the level's win is booked now, with no score.
    for (CardSlot* pile : MoveRule::Instance().AllCardSlot())
        if (pile) pile->Clear();
    for (int s = 0; s < PileIndex::siteCount; ++s) {
        std::string suit;
        for (int r = 1; r <= 13; ++r) suit += std::string(" +") + "SHCD"[s] + std::to_string(r);
        Put(PileIndex::Site(s), suit);
    }
    const int won = TotalStats::Instance().GetDraw1Stats().gameWon;
    ASSERT_TRUE(ctrl_->CheckGameWin());
    EXPECT_FALSE(ctrl_->prepareSetWin);
    EXPECT_EQ(CustomLevelManager::Instance().curCustomLevelID, 0);
    EXPECT_EQ(TotalStats::Instance().GetDraw1Stats().gameWon, won + 1);
    EXPECT_FALSE(ctrl_->GetGameIsOld());
}

}  // namespace
}  // namespace controltest
