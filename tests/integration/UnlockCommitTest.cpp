// Freeing a caged fish by tapping the unlock button with enough keys: the key counts
// shown before and after, and every state the
// store commits on the way holds the keys and no new fish, or the keys spent and the
// freed fish saved, never one without the other (a run killed at any commit loses
// neither a key nor the fish).
#include <sqlite3.h>

#include <mutex>

#include "Replay.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/ui/Graphic.h"
#include "home/HomeUI.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;

struct UnlockState {
    int keys = -1, index = -1, fish = 0;  // no fish record: no fish
    bool operator==(const UnlockState&) const = default;
};

// What the file holds, read through a connection of its own.
UnlockState ReadUnlockState(const fs::path& file) {
    UnlockState r;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        const char* sql = "SELECT key, value FROM prefs WHERE key IN ('UnlockFishData', 'FishData')";
        if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK) {
            while (sqlite3_step(st) == SQLITE_ROW) {
                if (sqlite3_column_type(st, 1) != SQLITE_TEXT) continue;
                const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
                auto j =
                    nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(st, 1)), nullptr, false);
                if (!j.is_object()) continue;
                if (key == "FishData") r.fish = static_cast<int>(j.size());
                else {
                    r.keys = j.value("keyNum", -1);
                    r.index = j.value("saveFishIndex", -1);
                }
            }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return r;
}

// The text at `path` on the panel `panel`.
std::string KeyText(const std::string& panel, const std::string& path) {
    const UIPanelType type = panel == "Home" ? UIPanelType::Home : UIPanelType::HomeFuncBar;
    UIBase* p = UIManager::Instance().GetUI(type, false);
    engine::Transform* t = p ? p->transform()->Find(path) : nullptr;
    auto* text = t ? t->gameObject()->GetComponent<engine::Text>() : nullptr;
    return text ? text->text : "<none>";
}
float FillWidth(const std::string& path) {
    UIBase* p = UIManager::Instance().GetUI(UIPanelType::Home, false);
    auto* rt = p ? dynamic_cast<engine::RectTransform*>(p->transform()->Find(path)) : nullptr;
    return rt ? rt->sizeDelta().x : -1;
}

class UnlockCommit : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_unlock_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override {
        engine::PlayerPrefs::SetCommitHook(nullptr);
        fs::remove_all(dir_);
    }
    fs::path dir_;
};

TEST_F(UnlockCommit, SpendingTheKeysAndSavingTheFreedFishAreOneCommit) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
    ClientManager& client = ClientManager::Instance();
    const UnlockFishInfo* next = DataManager::Instance().GetUnlockFishInfo(client.unlockFishData.saveFishIndex);
    ASSERT_TRUE(next);
    const int need = next->KeyNum;
    client.mGameEventData.completeDeals = 1;
    client.SaveGameEventData();
    FinishPropLessons();
    FinishCagedFishLesson();
    client.guideData.feedFish = GuideState::FINISHED;
    client.SaveGuideData();
    client.unlockFishData.keyNum = need;
    client.SaveUnlockFishData();
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    const std::string button = "Content/btnUnlockFish";
    ASSERT_TRUE(g.Until(
        [&] {
            const nlohmann::json b = g.Button("Home", button);
            return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
        },
        60 * 20))
        << g.State()["panels"].dump();
    // The key count of the top bar and the caged fish's key bar show the keys held.
    const std::string full = std::to_string(need) + "/" + std::to_string(need);
    EXPECT_EQ(KeyText("HomeFuncBar", "Content/Top/RightList/KeyBar/Button/Bar/Text"), std::to_string(need));
    EXPECT_EQ(KeyText("Home", button + "/KeyProgress/Bar/Text"), full);
    EXPECT_FLOAT_EQ(FillWidth(button + "/KeyProgress/Bar/Progress"), HomeUI::keyProgressMaxWidth);
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    const UnlockState before = ReadUnlockState(dir_ / "prefs.sqlite");
    ASSERT_EQ(before.keys, need);
    const UnlockState after{0, before.index + 1, before.fish + 1};

    std::mutex m;
    std::vector<UnlockState> committed;
    const fs::path file = dir_ / "prefs.sqlite";
    engine::PlayerPrefs::SetCommitHook([&] {
        std::lock_guard lock(m);
        committed.push_back(ReadUnlockState(file));  // what the file holds while this commit waits
        return 0;
    });
    // The tap opens the unlock tip; nothing is spent before its Unlock button.
    ASSERT_TRUE(g.Press("Home", button));
    ASSERT_TRUE(g.Until([&] { return !g.Button("Home", "Content/UnlockTip/btnUnlock").is_null(); }, 60));
    EXPECT_EQ(ClientManager::Instance().unlockFishData.keyNum, need) << "the tap spent keys";
    ASSERT_TRUE(g.Press("Home", "Content/UnlockTip/btnUnlock"));
    g.Frames(60 * 5);
    ASSERT_TRUE(engine::PlayerPrefs::Flush());
    engine::PlayerPrefs::SetCommitHook(nullptr);
    committed.push_back(ReadUnlockState(file));
    EXPECT_EQ(committed.back(), after) << "the fish was not freed";
    EXPECT_EQ(KeyText("HomeFuncBar", "Content/Top/RightList/KeyBar/Button/Bar/Text"), "0");
    if (UnlockFishInfo const* then = DataManager::Instance().GetUnlockFishInfo(after.index)) {
        EXPECT_EQ(KeyText("Home", button + "/KeyProgress/Bar/Text"), "0/" + std::to_string(then->KeyNum));
        EXPECT_FLOAT_EQ(FillWidth(button + "/KeyProgress/Bar/Progress"), 0);
    }
    for (std::size_t i = 0; i < committed.size(); ++i) {
        const UnlockState& r = committed[i];
        EXPECT_TRUE(r == before || r == after)
            << "commit " << i << " holds keys " << r.keys << ", next row " << r.index << ", fish " << r.fish;
    }
}

}  // namespace
}  // namespace gametest
