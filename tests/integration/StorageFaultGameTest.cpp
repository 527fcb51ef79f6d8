// The whole game on a data folder whose disk is full, which has become read-only, or whose
// store another process holds: the player's saved state loads, the game plays on and says
// once that it cannot save, the store is never set aside, and once the fault is gone the
// quit saves what was played.
#include <sqlite3.h>
#include <sys/mount.h>

#include <fstream>

#include "GameHarness.h"
#include "data/records/ClientManager.h"

namespace gametest {
namespace {

int Count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

class GameStorageFault : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_fault_" + std::to_string(::getpid()) + "_" + GetParam());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        engine::PlayerPrefs::SetBusyTimeoutMs(100);
    }
    void TearDown() override {
        if (holder_) sqlite3_close(holder_);
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        engine::PlayerPrefs::SetBusyTimeoutMs(2000);
        fs::remove_all(dir_);
    }
    bool Mount() { return mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=2m") == 0; }
    void Remount(bool readOnly) {
        ASSERT_EQ(::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), "size=2m"), 0);
    }
    void Apply(const std::string& fault) {
        if (fault == "FullDisk") {
            std::ofstream filler(dir_ / "filler", std::ios::binary);
            const std::string block(4096, 'x');
            while (filler.write(block.data(), block.size())) filler.flush();
        } else if (fault == "ReadOnlyFolder") {
            Remount(true);
        } else {
            ASSERT_EQ(sqlite3_open((dir_ / "prefs.sqlite").c_str(), &holder_), SQLITE_OK);
            ASSERT_EQ(sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
        }
    }
    void Clear(const std::string& fault) {
        if (fault == "FullDisk") fs::remove(dir_ / "filler");
        else if (fault == "ReadOnlyFolder") Remount(false);
        else {
            sqlite3_exec(holder_, "ROLLBACK", nullptr, nullptr, nullptr);
            sqlite3_close(holder_);
            holder_ = nullptr;
        }
    }
    bool AnyCorruptCopy() {
        for (const auto& e : fs::directory_iterator(dir_))
            if (e.path().filename().string().find(".corrupt") != std::string::npos) return true;
        return false;
    }

    fs::path dir_;
    bool mounted_ = false;
    sqlite3* holder_ = nullptr;
};

TEST_P(GameStorageFault, TheGamePlaysOnSaysSoOnceAndKeepsTheStore) {
    const std::string fault = GetParam();
    if (fault != "BusyFile" && !Mount()) GTEST_SKIP() << "no right to mount a small file system here";
    {
        GameHarness g(dir_);
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
        ClientManager::Instance().mUserData.Coin = 569;
        ClientManager::Instance().SaveUserData();
        g.Stop(false);
    }

    Apply(fault);
    engine::LogCapture log;
    float playedBefore = 0;
    {
        GameHarness g(dir_);
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30)) << "the game did not come to its table";
        EXPECT_EQ(ClientManager::Instance().mUserData.Coin, 569);  // the saved state loaded
        playedBefore = ClientManager::Instance().mGameEventData.dailyGameTime;
        g.Frames(60 * 20);  // twenty seconds of play: several timed saves, all failing
        EXPECT_TRUE(g.Playing());
        // The writer's first failure is in the log once it has been tried, however slowly.
        EXPECT_FALSE(engine::PlayerPrefs::WaitForWriter());
        EXPECT_EQ(Count(log.Text(), "cannot save to"), 1) << log.Text();
        EXPECT_FALSE(AnyCorruptCopy());
        ClientManager::Instance().mUserData.Coin = 600;
        ClientManager::Instance().SaveUserData();
        Clear(fault);
        g.Stop(false);  // the quit saves, now that it can
    }
    EXPECT_FALSE(AnyCorruptCopy());
    ASSERT_TRUE(engine::PlayerPrefs::Open((dir_ / "prefs.sqlite").string()));
    const auto user = nlohmann::json::parse(engine::PlayerPrefs::GetString("UserData", "{}"));
    const auto play = nlohmann::json::parse(engine::PlayerPrefs::GetString("GameEventData", "{}"));
    engine::PlayerPrefs::Close();
    EXPECT_EQ(user.value("Coin", 0.0), 600.0);
    EXPECT_GT(play.value("dailyGameTime", 0.0f), playedBefore + 15);
}

// A run that ends while the fault lasts has lost what was played since: it says so and
// ends with a failure code.
TEST_P(GameStorageFault, ARunWhoseLastSaveFailedEndsWithAFailure) {
    const std::string fault = GetParam();
    if (fault != "BusyFile" && !Mount()) GTEST_SKIP() << "no right to mount a small file system here";
    GameOptions options;
    options.headless = true;
    options.frames = 120;
    options.dataDir = dir_.string();
    // Each run starts as a fresh process would.
    enginetest::ResetEngine();
    ASSERT_EQ(RunGame(options), 0);
    Apply(fault);
    enginetest::ResetEngine();
    engine::LogCapture log(engine::LogLevel::Error);
    EXPECT_EQ(RunGame(options), 1);
    EXPECT_TRUE(log.Contains("unsaved changes lost")) << log.Text();
    Clear(fault);
    enginetest::ResetEngine();
}

INSTANTIATE_TEST_SUITE_P(Faults, GameStorageFault, ::testing::Values("FullDisk", "ReadOnlyFolder", "BusyFile"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace gametest
