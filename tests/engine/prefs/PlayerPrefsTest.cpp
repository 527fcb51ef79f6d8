#include "engine/prefs/PlayerPrefs.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <random>
#include <string>

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        dir_ = fs::temp_directory_path() / ("prefs-test-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = (dir_ / "prefs.db").string();
        PlayerPrefs::Close();
        PlayerPrefs::SetAutoSaveDelaySeconds(2.0);
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(dir_);
        engine::Log::SetStderr(true);
    }

    // Runs one statement on the file through a second connection.
    void ExecOnFile(const std::string& sql) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    fs::path dir_;
    std::string file_;
};

TEST_F(PlayerPrefsTest, ValuesRoundTripPerTypeAndAKeyHasOneType) {
    PlayerPrefs::SetInt("i", -7);
    PlayerPrefs::SetFloat("f", 2.5f);
    PlayerPrefs::SetString("s", std::string("with\0nul", 8));
    EXPECT_EQ(PlayerPrefs::GetInt("i"), -7);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), std::string("with\0nul", 8));

    // Reading with another type gives the default.
    EXPECT_EQ(PlayerPrefs::GetInt("s", 9), 9);
    EXPECT_EQ(PlayerPrefs::GetFloat("i", 1.5f), 1.5f);
    EXPECT_EQ(PlayerPrefs::GetString("f", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("missing", 3), 3);

    // Setting another type replaces the key's type.
    PlayerPrefs::SetString("i", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("i", 0), 0);
    EXPECT_EQ(PlayerPrefs::GetString("i"), "now text");
}

TEST_F(PlayerPrefsTest, DeleteAndHasKeyWithoutAFile) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    EXPECT_TRUE(PlayerPrefs::HasKey("a"));
    PlayerPrefs::DeleteKey("a");
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    EXPECT_TRUE(PlayerPrefs::Save());  // in memory: nothing to write, still a success
    EXPECT_FALSE(PlayerPrefs::IsDirty());
}

TEST_F(PlayerPrefsTest, SaveAndReopenKeepsValuesDeletesAndDeleteAll) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("i", 42);
    PlayerPrefs::SetFloat("f", 0.1f);
    PlayerPrefs::SetString("s", std::string(2048, 'x'));
    PlayerPrefs::SetInt("gone", 1);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("gone");
    PlayerPrefs::Close();  // saves the delete

    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("i"), 42);
    EXPECT_EQ(PlayerPrefs::GetFloat("f"), 0.1f);
    EXPECT_EQ(PlayerPrefs::GetString("s"), std::string(2048, 'x'));
    EXPECT_FALSE(PlayerPrefs::HasKey("gone"));
    EXPECT_FALSE(PlayerPrefs::IsDirty());

    PlayerPrefs::DeleteAll();
    PlayerPrefs::SetInt("after", 5);
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_FALSE(PlayerPrefs::HasKey("i"));
    EXPECT_EQ(PlayerPrefs::GetInt("after"), 5);
}

TEST_F(PlayerPrefsTest, SaveWritesOnlyChangedKeys) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("kept", 1);
    PlayerPrefs::SetInt("changed", 1);
    ASSERT_TRUE(PlayerPrefs::Flush());
    // Changed behind the store's back: a save that rewrote every key would undo this.
    ExecOnFile("UPDATE prefs SET value = 99 WHERE key = 'kept'");
    PlayerPrefs::SetInt("changed", 2);
    PlayerPrefs::SetInt("kept", 1);  // same value: not a change
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();

    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("kept"), 99);
    EXPECT_EQ(PlayerPrefs::GetInt("changed"), 2);
}

TEST_F(PlayerPrefsTest, TickSavesOnceChangesAreOlderThanTheDelay) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetAutoSaveDelaySeconds(2.0);
    PlayerPrefs::Tick(10.0);
    PlayerPrefs::SetInt("k", 1);  // changed in the frame at 10 s
    PlayerPrefs::Tick(11.0);
    PlayerPrefs::Tick(11.99);
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    PlayerPrefs::Tick(12.0);
    EXPECT_FALSE(PlayerPrefs::IsDirty());

    // A later change waits its own delay, not the time since the last save.
    PlayerPrefs::Tick(20.0);
    PlayerPrefs::SetInt("k", 2);
    PlayerPrefs::Tick(21.0);
    EXPECT_TRUE(PlayerPrefs::IsDirty());
    PlayerPrefs::Tick(22.5);
    EXPECT_FALSE(PlayerPrefs::IsDirty());

    PlayerPrefs::SetAutoSaveDelaySeconds(0.5);
    EXPECT_EQ(PlayerPrefs::AutoSaveDelaySeconds(), 0.5);
}

// A file that is no store, an emptied file and a store whose table was dropped: each is
// reported, moved aside whole (never over an older copy) and replaced by an empty store.
TEST_F(PlayerPrefsTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    struct Case {
        const char* name;
        std::function<void()> damage;
        const char* logged;
        const char* keptStart;  // how the kept copy begins
    };
    const Case cases[] = {
        {"not a database",
         [this] {
             std::ofstream(file_, std::ios::binary)
                 << "this is not a database, but somebody's data " << std::string(5000, 'z');
         },
         "not a readable store", "this is not a database"},
        {"empty file", [this] { std::ofstream(file_, std::ios::binary).flush(); }, "the file is empty", ""},
        {"table dropped",
         [this] {
             ASSERT_TRUE(PlayerPrefs::Open(file_));
             PlayerPrefs::SetInt("coins", 543);
             PlayerPrefs::Close();
             ExecOnFile("DROP TABLE prefs; CREATE TABLE notes(text)");
         },
         "no preferences table", "SQLite format 3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerPrefs::Close();
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        c.damage();
        fs::path firstAside = file_ + ".corrupt-1";
        std::ofstream(firstAside) << "older";  // an older moved-aside file is not overwritten
        engine::LogCapture log;
        ASSERT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
        EXPECT_TRUE(log.Contains(file_ + ".corrupt-2")) << log.Text();
        EXPECT_FALSE(PlayerPrefs::HasKey("coins"));
        PlayerPrefs::SetInt("fresh", 1);
        PlayerPrefs::Close();

        std::ifstream kept(file_ + ".corrupt-2", std::ios::binary);
        ASSERT_TRUE(kept);
        std::string text((std::istreambuf_iterator<char>(kept)), {});
        EXPECT_EQ(text.rfind(c.keptStart, 0), 0u);
        engine::LogCapture again;
        ASSERT_TRUE(PlayerPrefs::Open(file_));
        EXPECT_EQ(PlayerPrefs::GetInt("fresh"), 1);
        EXPECT_FALSE(again.Contains("corrupt")) << again.Text();
    }
}

// A new file and a healthy store are never taken for damaged ones.
TEST_F(PlayerPrefsTest, ANewFileIsNoDamage) {
    engine::LogCapture log(engine::LogLevel::Warning);
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::Close();  // made, nothing stored
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::Close();
    EXPECT_EQ(log.Text(), "");
    EXPECT_FALSE(fs::exists(file_ + ".corrupt-1"));
}

// However many saves, the journal beside the store stays a little more than one save.
TEST_F(PlayerPrefsTest, TheJournalStaysSmall) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    std::uintmax_t largest = 0;
    for (int save = 0; save < 200; ++save) {
        PlayerPrefs::SetString("fish", std::to_string(save) + std::string(12 * 1024, 'f'));
        PlayerPrefs::SetInt("save", save);
        ASSERT_TRUE(PlayerPrefs::Flush());
        std::error_code ec;
        largest = std::max(largest, fs::file_size(file_ + "-wal", ec) * !ec);
    }
    // 200 saves of 12 KiB: without a bound the journal holds 2.4 MB of them.
    EXPECT_GT(largest, 0u);
    EXPECT_LT(largest, 160u * 1024);
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("save"), 199);
}

TEST_F(PlayerPrefsTest, BadRowsAreSkippedAndTheRestLoads) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    PlayerPrefs::SetInt("good", 3);
    PlayerPrefs::Close();
    ExecOnFile("INSERT INTO prefs(key, type, value) VALUES('bad', 0, 'text in an int'), ('odd', 7, 1)");
    engine::LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("good"), 3);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    EXPECT_TRUE(log.Contains("'bad'"));
    EXPECT_FALSE(fs::exists(file_ + ".corrupt-1"));
    // The unreadable content is kept under a backup key, so writing the key again loses nothing.
    EXPECT_EQ(PlayerPrefs::GetString("bad_corrupt"), "text in an int");
    PlayerPrefs::SetString("bad", "new record");
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetString("bad_corrupt"), "text in an int");
    EXPECT_EQ(PlayerPrefs::GetString("bad"), "new record");
    EXPECT_FALSE(PlayerPrefs::HasKey("odd_corrupt2"));  // a second start keeps no second copy
}

TEST_F(PlayerPrefsTest, UnopenableFileKeepsTheStoreInMemory) {
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open((dir_ / "no-such-folder" / "prefs.db").string()));
    EXPECT_TRUE(log.Contains("cannot open"));
    PlayerPrefs::SetInt("k", 1);
    EXPECT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::GetInt("k"), 1);
}

// A process killed at any moment while saving leaves one complete save on disk:
// every key holds the value of the same generation.
TEST_F(PlayerPrefsTest, KilledWhileSavingLeavesAConsistentStore) {
    constexpr int kKeys = 20;
    std::mt19937 rng(std::random_device{}());
    for (int round = 0; round < 4; ++round) {
        PlayerPrefs::Close();
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            if (!PlayerPrefs::Open(file_)) ::_exit(2);
            int generation = PlayerPrefs::GetInt("generation", 0);
            for (bool signalled = false;; signalled = true) {
                ++generation;
                PlayerPrefs::SetInt("generation", generation);
                for (int k = 0; k < kKeys; ++k) {
                    PlayerPrefs::SetString("key" + std::to_string(k),
                                           std::to_string(generation) + std::string(512 + k * 37, 'a' + k % 26));
                }
                // The first save is on disk before the parent is told; later ones race the kill.
                if (!(signalled ? PlayerPrefs::Save() : PlayerPrefs::Flush())) ::_exit(3);
                if (!signalled) {
                    char byte = 1;
                    if (::write(ready[1], &byte, 1) != 1) ::_exit(4);
                }
            }
        }
        ::close(ready[1]);
        char byte = 0;
        ASSERT_EQ(::read(ready[0], &byte, 1), 1) << "the writer never finished a save";
        ::close(ready[0]);
        ::usleep(std::uniform_int_distribution<int>(0, 30000)(rng));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended early, status " << status;

        ASSERT_TRUE(PlayerPrefs::Open(file_));
        int generation = PlayerPrefs::GetInt("generation", -1);
        ASSERT_GE(generation, 1);
        for (int k = 0; k < kKeys; ++k) {
            std::string expected = std::to_string(generation) + std::string(512 + k * 37, 'a' + k % 26);
            EXPECT_EQ(PlayerPrefs::GetString("key" + std::to_string(k)), expected) << "key " << k;
        }
        EXPECT_FALSE(fs::exists(file_ + ".corrupt-1"));
    }
}

}  // namespace
