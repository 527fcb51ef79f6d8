// Crash points of the store during two won deals. The game is played once; just before
// each commit of the store the files are copied as a process killed at that moment leaves
// them (the writer thread is inside the commit, so nothing else is writing them). Each copy
// must hold a whole state: every deal won so far is booked completely (the statistics,
// the coins, the level, both completed-deal counters, the saved deal cleared) or not at
// all. A restart from the copies on both sides of each booking then wins the deal in play
// and counts that win once.
#include <sqlite3.h>

#include <mutex>
#include <set>
#include <optional>
#include <vector>

#include "Replay.h"
#include "aquarium/BehaviorManager.h"
#include "data/records/ClientManager.h"
#include "solitaire/control/TotalStats.h"

namespace gametest {
namespace {

using SolitaireMarlune::DataStatistics;
using SolitaireMarlune::SolvableData;
using SolitaireMarlune::TotalStats;

// What a restart finds booked in a store.
struct Booked {
    double coins = 0;
    int userDeals = 0, eventDeals = 0, levelID = 1;
    int won = 0, played = 0, cumulativeScore = 0;
    bool newPlayer = false;  // no player record yet: the first start was killed early
    bool savedDeal = false;  // a deal in play is saved (its piles)
    int lastPlayLevelId = -1;

    bool SameBooking(const Booked& o) const {
        return coins == o.coins && userDeals == o.userDeals && eventDeals == o.eventDeals && levelID == o.levelID &&
               won == o.won && played == o.played && cumulativeScore == o.cumulativeScore;
    }
    std::string Text() const {
        return "coins " + std::to_string(coins) + ", completeDeals " + std::to_string(userDeals) + "/" +
               std::to_string(eventDeals) + ", levelID " + std::to_string(levelID) + ", won " + std::to_string(won) +
               " of " + std::to_string(played) + ", score " + std::to_string(cumulativeScore) +
               (savedDeal ? ", saved deal " + std::to_string(lastPlayLevelId) : ", no saved deal");
    }
};

// The booked numbers of the running game.
Booked InMemory() {
    const auto& client = ClientManager::Instance();
    const auto& stats = TotalStats::Instance().draw1ModelStats;
    Booked b;
    b.coins = client.mUserData.Coin;
    b.userDeals = client.mUserData.completeDeals;
    b.eventDeals = client.mGameEventData.completeDeals;
    b.levelID = client.mUserData.levelID;
    b.won = stats.gameWon;
    b.played = stats.gamePlayed;
    b.cumulativeScore = stats.cumulativeScore;
    return b;
}

// The booked numbers a store file holds, read through a connection of its own.
Booked FromFile(const fs::path& file) {
    std::map<std::string, std::string> values;
    sqlite3* db = nullptr;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW)
                if (sqlite3_column_type(st, 1) == SQLITE_TEXT)
                    values[reinterpret_cast<const char*>(sqlite3_column_text(st, 0))] =
                        reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    auto json = [&](const char* key) {
        auto it = values.find(key);
        if (it == values.end() || it->second.empty()) return nlohmann::json::object();
        auto j = nlohmann::json::parse(it->second, nullptr, false);
        if (j.is_string()) j = nlohmann::json::parse(j.get<std::string>(), nullptr, false);  // a JSON-in-string record
        return j.is_object() ? j : nlohmann::json::object();
    };
    Booked b;
    const auto user = json("UserData");
    b.newPlayer = user.empty();
    b.coins = user.value("Coin", 0.0);
    b.userDeals = user.value("completeDeals", 0);
    b.levelID = user.value("levelID", 1);
    b.eventDeals = json("GameEventData").value("completeDeals", 0);
    const auto stats = json(TotalStats::kDraw1Key);
    b.won = stats.value("gameWon", 0);
    b.played = stats.value("gamePlayed", 0);
    b.cumulativeScore = stats.value("cumulativeScore", 0);
    // A deal resumes only with its piles (the deal record alone is not a deal).
    auto stock = values.find("SaveHistory_CardDeck");
    b.savedDeal = stock != values.end() && !stock->second.empty() && stock->second != "\"\"";
    b.lastPlayLevelId = json(DataStatistics::keyData).value("lastPlayLevelId", -1);
    return b;
}

// Copies of the store taken just before its commits.
class CrashPoints {
public:
    explicit CrashPoints(fs::path live, fs::path keep) : live_(std::move(live)), keep_(std::move(keep)) {}

    // On the writer thread, inside a commit: the copy is what a kill now leaves.
    void Take() {
        std::lock_guard lock(m_);
        const fs::path dir = keep_ / std::to_string(states_.size());
        fs::create_directories(dir);
        for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
            if (fs::exists(live_ / f)) fs::copy_file(live_ / f, dir / f);
        states_.push_back(FromFile(dir / "prefs.sqlite"));
        // Only the copies on either side of a booking are kept for restarts.
        const std::size_t n = states_.size() - 1;
        if (n == 0) return;
        if (!states_[n - 1].newPlayer && !states_[n].SameBooking(states_[n - 1])) {
            around_.insert(n - 1);
            around_.insert(n);
        }
        if (!around_.count(n - 1)) fs::remove_all(keep_ / std::to_string(n - 1));
    }
    std::vector<Booked> States() {
        std::lock_guard lock(m_);
        return states_;
    }
    // The copies just before and just after each change of the booked numbers.
    std::vector<std::size_t> Around() {
        std::lock_guard lock(m_);
        return {around_.begin(), around_.end()};
    }
    fs::path Copy(std::size_t n) const { return keep_ / std::to_string(n); }

private:
    fs::path live_, keep_;
    std::mutex m_;
    std::vector<Booked> states_;
    std::set<std::size_t> around_;
};

class CrashPoint : public ::testing::Test {
protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("marlune_crash_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "live");
    }
    void TearDown() override {
        engine::PlayerPrefs::SetCommitHook(nullptr);
        fs::remove_all(root_);
    }

    static bool Won() {
        return SolitaireMarlune::GamePlayControl::HasInstance() && SolitaireMarlune::GamePlayControl::Instance().isWin;
    }
    // Brings the game to the deal in play, as after a start by a returning player. A deal
    // saved with every card face up finishes itself at once and shows its result screen.
    static void ToTheTable(GameHarness& g) {
        ASSERT_TRUE(g.Until(
            [&] {
                if (g.Playing() || Won()) return true;
                const auto panels = g.State()["activePanels"];
                return !engine::GameObject::Find("LoadingUI") &&
                       std::find(panels.begin(), panels.end(), "Home") != panels.end();
            },
            60 * 30))
            << g.State()["activePanels"].dump() << " " << g.State()["deal"].dump();
        if (Won()) return;
        if (!g.Playing()) StartFromHome(g);
    }

    // Wins the deal in play, leaves the result screen for home and starts the next deal.
    static void WinTheDeal(GameHarness& g) {
        const int levelId = DataStatistics::Instance().lastPlayLevelId();
        TablePlayer r(g);
        r.Play(SIZE_MAX);
        if (g.Ctrl().isWin) {
            // The restart finished the deal.
            LeaveResultForHome(g);
            if (HasFatalFailure()) return;
            StartFromHome(g);
            return;
        }
        if (!g.Ctrl().autoPlaying && !g.Ctrl().isWin &&
            !g.Until([&] { return g.Ctrl().autoPlaying || g.Ctrl().isWin; }, 60)) {
            // A deal resumed with every card face up: one draw starts auto-complete.
            const nlohmann::json table = g.State()["table"];
            for (const auto& pile : table)
                if (pile["index"] == PileIndex::deck)
                    g.Tap(Centre(pile["cards"].empty() ? pile["rect"] : pile["cards"].back()["rect"]));
            ASSERT_TRUE(g.Until([&] { return g.Ctrl().autoPlaying || g.Ctrl().isWin; }, 120))
                << "auto-complete never started";
        }
        FinishByAutoComplete(g, r);
        if (HasFatalFailure()) return;
        LeaveResultForHome(g);
        if (HasFatalFailure()) return;
        StartFromHome(g);
        if (HasFatalFailure()) return;
        ASSERT_TRUE(
            g.Until([&] { return g.Playing() && DataStatistics::Instance().lastPlayLevelId() != levelId; }, 60 * 10))
            << "the next deal did not follow";
    }

    fs::path root_;
};

TEST_F(CrashPoint, AKillBeforeAnyCommitLeavesEachWinBookedWholeOrNotAtAll) {
    const fs::path live = root_ / "live";
    CrashPoints points(live, root_ / "copies");
    engine::PlayerPrefs::SetCommitHook([&] {
        points.Take();
        return 0;
    });
    std::vector<Booked> afterWins;  // what each number of won deals books
    std::vector<int> order;
    {
        GameHarness g(live);
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the first deal was not dealt";
        // The replay makes every move itself, in this run and in the restarts.
        FinishCagedFishLesson();
        for (const auto& row : SolvableData::Instance().levelOrder) order.push_back(row.levelId);
        afterWins.push_back(InMemory());
        for (int w = 1; w <= 2; ++w) {
            WinTheDeal(g);
            if (HasFatalFailure()) return;
            afterWins.push_back(InMemory());
            EXPECT_EQ(afterWins[w].won, w);
        }
        g.Stop(false);
    }
    engine::PlayerPrefs::SetCommitHook(nullptr);

    // Every copy is one of the three states, in the order they were played.
    const std::vector<Booked> states = points.States();
    ASSERT_GT(states.size(), 20u);
    std::size_t booked = 0;
    for (std::size_t n = 0; n < states.size(); ++n) {
        const Booked& s = states[n];
        if (s.newPlayer) {
            EXPECT_EQ(booked, 0u) << "copy " << n << " lost the player";
            EXPECT_EQ(s.won + s.played + s.userDeals + s.eventDeals, 0) << "copy " << n << ": " << s.Text();
            continue;
        }
        std::optional<std::size_t> w;
        for (std::size_t k = 0; k < afterWins.size(); ++k)
            if (s.SameBooking(afterWins[k])) w = k;
        ASSERT_TRUE(w) << "copy " << n << " holds a half-booked win: " << s.Text()
                       << "\nbefore it: " << (n ? states[n - 1].Text() : "-");
        EXPECT_GE(*w, booked) << "copy " << n << " went back a win";
        booked = *w;
        // A saved deal is always the deal still to win, never one already booked.
        if (s.savedDeal) {
            EXPECT_EQ(s.lastPlayLevelId, order[*w]) << "copy " << n << ": " << s.Text();
        }
    }
    EXPECT_EQ(booked, 2u);

    // Restarts from both sides of each booking: the deal in play is won, and counted once.
    const std::vector<std::size_t> around = points.Around();
    ASSERT_GE(around.size(), 4u);
    for (std::size_t n : around) {
        SCOPED_TRACE("restart from copy " + std::to_string(n) + ": " + states[n].Text());
        const fs::path dir = root_ / ("restart" + std::to_string(n));
        fs::create_directories(dir);
        for (const auto& f : fs::directory_iterator(points.Copy(n))) fs::copy_file(f.path(), dir / f.path().filename());
        GameHarness g(dir);
        g.Start();
        ToTheTable(g);
        if (HasFatalFailure()) return;
        const Booked before = InMemory();
        EXPECT_TRUE(before.SameBooking(states[n])) << "the restart read " << before.Text();
        WinTheDeal(g);
        if (HasFatalFailure()) return;
        const Booked after = InMemory();
        EXPECT_EQ(after.won, before.won + 1);
        EXPECT_EQ(after.played, before.played + 1);
        EXPECT_EQ(after.userDeals, before.userDeals + 1);
        EXPECT_EQ(after.eventDeals, before.eventDeals + 1);
        EXPECT_EQ(after.levelID, before.levelID + 1);
        EXPECT_GT(after.coins, before.coins);
        g.Stop(false);
        EXPECT_TRUE(FromFile(dir / "prefs.sqlite").SameBooking(after)) << "the win is not on disk after the quit";
        fs::remove_all(dir);
    }
}

// The fish records' hunger and love, summed, as a store file holds them; nothing when the
// file holds no fish records.
std::optional<std::pair<int, int>> FishSums(const fs::path& file) {
    std::optional<std::pair<int, int>> sums;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'FishData'", -1, &st, nullptr) == SQLITE_OK &&
            sqlite3_step(st) == SQLITE_ROW && sqlite3_column_type(st, 0) == SQLITE_TEXT) {
            const auto all =
                nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)), nullptr, false);
            if (all.is_object()) {
                sums.emplace(0, 0);
                for (const auto& [uid, f] : all.items()) {
                    sums->first += f.value("hunger", 0);
                    sums->second += f.value("love", 0);
                }
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return sums;
}

// Crash points of a feeding, with the disk full for a while in the middle of it: every
// copy holds each bite whole (its hunger and its love), and once the disk has room again
// the quit writes the fed fish as they are.
TEST_F(CrashPoint, AKillDuringAFeedingOnADiskThatFillsAndFreesLeavesEveryBiteWhole) {
    const fs::path live = root_ / "live";
    GameHarness g(live);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    ClientManager& client = ClientManager::Instance();
    for (auto [id, hunger] : {std::pair{1, 1}, std::pair{3, 0}, std::pair{9, 0}}) {
        (void)client.AddFish(id);
        std::prev(client.mFishDataDict.end())->second.hunger = hunger;
    }
    client.SaveFishData();
    client.mGameEventData.completeDeals = 1;
    FinishPropLessons();
    client.SaveGameEventData();
    client.guideData.feedFish = Assets::Scripts::Guide::Data::GuideState::FINISHED;
    client.SaveGuideData();
    client.mUserData.FishFoodNum = 3;
    client.SaveUserData();
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    g.Frames(60 * 6);  // the school has swum in
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    const auto before = FishSums(live / "prefs.sqlite");
    ASSERT_TRUE(before);

    // Each commit is copied as a kill leaves it; the third to the sixth find the disk full.
    std::mutex m;
    std::vector<std::pair<int, int>> copies;
    int commits = 0;
    engine::PlayerPrefs::SetRetryDelaySeconds(0);
    engine::PlayerPrefs::SetCommitHook([&] {
        std::lock_guard lock(m);
        const fs::path dir = root_ / "copies" / std::to_string(commits);
        fs::create_directories(dir);
        for (const char* f : {"prefs.sqlite", "prefs.sqlite-wal"})
            if (fs::exists(live / f)) fs::copy_file(live / f, dir / f);
        if (auto sums = FishSums(dir / "prefs.sqlite")) copies.push_back(*sums);
        fs::remove_all(dir);
        ++commits;
        return commits >= 3 && commits <= 6 ? SQLITE_FULL : 0;
    });
    engine::LogCapture log;
    BehaviorManager::Instance().SetState(BehaviorManager::State::eatFood, {});
    g.Frames(60 * 12);
    EXPECT_TRUE(g.State()["tank"]["food"].empty()) << "the portion is eaten up";
    g.Stop(false);
    engine::PlayerPrefs::SetCommitHook(nullptr);
    engine::PlayerPrefs::SetRetryDelaySeconds(2.0);

    std::lock_guard lock(m);
    ASSERT_GT(commits, 6);
    ASSERT_FALSE(copies.empty());
    for (std::size_t n = 0; n < copies.size(); ++n) {
        const int bites = copies[n].first - before->first;
        EXPECT_GE(bites, 0) << "copy " << n;
        EXPECT_EQ(copies[n].second - before->second, bites) << "copy " << n << " holds a bite half booked";
    }
    const auto after = FishSums(live / "prefs.sqlite");
    ASSERT_TRUE(after);
    EXPECT_GT(after->first, before->first) << "the fish ate";
    EXPECT_EQ(after->second - before->second, after->first - before->first);
    EXPECT_TRUE(log.Contains("database or disk is full")) << log.Text();
    EXPECT_TRUE(log.Contains("is saved again")) << log.Text();
}

}  // namespace
}  // namespace gametest
