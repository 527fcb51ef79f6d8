// The store under storage faults: a transaction's changes land together or not at all,
// a full disk, a read-only folder or a file held by another process is never taken for
// corruption (the store is not set aside, nothing readable is lost, the game plays on and
// says so once), and a save never waits for the disk.
#include "engine/prefs/PlayerPrefs.h"

#include "engine/platform/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using engine::PlayerPrefs;

namespace {

int Count(const std::string& text, const std::string& needle) {
    int n = 0;
    for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
    return n;
}

// The value of a key as a second connection reads it from the file; "<none>" when absent.
std::string OnDisk(const std::string& file, const std::string& key) {
    sqlite3* db = nullptr;
    std::string value = "<unreadable>";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &st, nullptr) == SQLITE_OK) {
            sqlite3_bind_text(st, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            int rc = sqlite3_step(st);
            if (rc == SQLITE_ROW) value = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
            else if (rc == SQLITE_DONE) value = "<none>";
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return value;
}

bool AnyCorruptCopy(const fs::path& dir) {
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().find(".corrupt") != std::string::npos) return true;
    return false;
}

class PrefsFaults : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        dir_ = fs::temp_directory_path() / ("prefs-fault-" + std::to_string(::getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        file_ = (dir_ / "prefs.db").string();
        PlayerPrefs::Close();
        PlayerPrefs::SetBusyTimeoutMs(20);
        PlayerPrefs::SetRetryDelaySeconds(3600);  // retries come from Flush only
    }
    void TearDown() override {
        PlayerPrefs::Close();
        PlayerPrefs::SetCommitHook(nullptr);
        PlayerPrefs::SetBusyTimeoutMs(2000);
        PlayerPrefs::SetRetryDelaySeconds(2.0);
        if (mounted_) ::umount2(dir_.c_str(), MNT_DETACH);
        fs::remove_all(dir_);
        engine::Log::SetStderr(true);
    }

    // A small file system of its own for the folder (needs the right to mount).
    bool MountSmallDisk() {
        mounted_ = ::mount("tmpfs", dir_.c_str(), "tmpfs", 0, "size=1m") == 0;
        return mounted_;
    }

    // The player's saved state before the fault.
    void WriteStore() {
        ASSERT_TRUE(PlayerPrefs::Open(file_));
        PlayerPrefs::SetString("UserData", "{\"Coin\":569.0}");
        PlayerPrefs::SetInt("completeDeals", 7);
        ASSERT_TRUE(PlayerPrefs::Flush());
        PlayerPrefs::Close();
    }

    fs::path dir_;
    std::string file_;
    bool mounted_ = false;
};

TEST_F(PrefsFaults, ATransactionIsOneCommitAndAFailedCommitWritesNoneOfIt) {
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    int commits = 0;
    int failNext = SQLITE_FULL;
    PlayerPrefs::SetCommitHook([&] {
        ++commits;
        return std::exchange(failNext, 0);
    });
    {
        PlayerPrefs::Transaction booking;
        PlayerPrefs::SetString("GameData", "");
        PlayerPrefs::Save();  // a record's own flush waits for the transaction
        {
            PlayerPrefs::Transaction inner;
            PlayerPrefs::SetString("draw1ModelStats", "{\"gameWon\":1}");
        }
        PlayerPrefs::Tick(0.0);
        PlayerPrefs::SetString("UserData", "{\"Coin\":600.0}");
        PlayerPrefs::Tick(100.0);  // nor does the timed save
        EXPECT_TRUE(PlayerPrefs::WaitForWriter());
        EXPECT_EQ(commits, 0);
    }
    // The end of the transaction hands everything over; the injected full disk fails it whole.
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::WaitForWriter());
    EXPECT_EQ(commits, 1);
    for (const char* key : {"GameData", "draw1ModelStats", "UserData"}) EXPECT_EQ(OnDisk(file_, key), "<none>") << key;
    EXPECT_EQ(PlayerPrefs::GetString("UserData"), "{\"Coin\":600.0}");  // play goes on from memory

    // The retry writes all of it in one commit.
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_EQ(commits, 2);
    EXPECT_EQ(OnDisk(file_, "draw1ModelStats"), "{\"gameWon\":1}");
    EXPECT_EQ(OnDisk(file_, "UserData"), "{\"Coin\":600.0}");
    EXPECT_EQ(OnDisk(file_, "GameData"), "");
    EXPECT_EQ(Count(log.Text(), "cannot save to"), 1);
    EXPECT_TRUE(log.Contains("database or disk is full"));
    EXPECT_TRUE(log.Contains("is saved again"));
}

class StorageFault : public PrefsFaults, public ::testing::WithParamInterface<const char*> {
public:
    // Fills the small disk to the last byte.
    void FillDisk() {
        std::ofstream filler(dir_ / "filler", std::ios::binary);
        const std::string block(4096, 'x');
        while (filler.write(block.data(), block.size())) filler.flush();
    }
    void FreeDisk() { fs::remove(dir_ / "filler"); }
    void SetReadOnly(bool readOnly) {
        ASSERT_EQ(::mount("tmpfs", dir_.c_str(), "tmpfs", MS_REMOUNT | (readOnly ? MS_RDONLY : 0), "size=1m"), 0)
            << strerror(errno);
    }
    // Another process's write transaction on the file.
    void HoldFile() {
        ASSERT_EQ(sqlite3_open(file_.c_str(), &holder_), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    }
    void ReleaseFile() {
        sqlite3_exec(holder_, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(holder_);
        holder_ = nullptr;
    }
    void TearDown() override {
        if (holder_) ReleaseFile();
        PrefsFaults::TearDown();
    }
    sqlite3* holder_ = nullptr;
};

// Each fault, present when the game starts or arising during play.
struct Fault {
    const char* name;
    bool needsMount;
    bool atStart;
    std::function<void(StorageFault&)> apply;
    std::function<void(StorageFault&)> clear;
};

const std::vector<Fault>& Faults() {
    static const std::vector<Fault> faults = {
        {"FullDiskAtStart", true, true, [](StorageFault& t) { t.FillDisk(); }, [](StorageFault& t) { t.FreeDisk(); }},
        {"FullDiskInPlay", true, false, [](StorageFault& t) { t.FillDisk(); }, [](StorageFault& t) { t.FreeDisk(); }},
        // A folder cannot become read-only while a file in it is open for writing.
        {"ReadOnlyFolderAtStart", true, true, [](StorageFault& t) { t.SetReadOnly(true); },
         [](StorageFault& t) { t.SetReadOnly(false); }},
        {"BusyFileAtStart", false, true, [](StorageFault& t) { t.HoldFile(); },
         [](StorageFault& t) { t.ReleaseFile(); }},
        {"BusyFileInPlay", false, false, [](StorageFault& t) { t.HoldFile(); },
         [](StorageFault& t) { t.ReleaseFile(); }},
    };
    return faults;
}

const Fault& FaultNamed(const std::string& name) {
    for (const Fault& f : Faults())
        if (name == f.name) return f;
    throw std::logic_error("no fault " + name);
}

TEST_P(StorageFault, TheStoreIsKeptPlayGoesOnAndTheSaveIsRetried) {
    const Fault& fault = FaultNamed(GetParam());
    if (fault.needsMount && !MountSmallDisk()) GTEST_SKIP() << "no right to mount a small file system here";
    WriteStore();
    engine::LogCapture log;
    if (fault.atStart) fault.apply(*this);
    ASSERT_TRUE(PlayerPrefs::Open(file_)) << log.Text();
    // Everything the file holds is loaded.
    EXPECT_EQ(PlayerPrefs::GetString("UserData"), "{\"Coin\":569.0}");
    EXPECT_EQ(PlayerPrefs::GetInt("completeDeals"), 7);
    if (!fault.atStart) fault.apply(*this);

    // Play goes on: changes stay in memory while the file cannot take them.
    PlayerPrefs::SetString("UserData", "{\"Coin\":640.0}");
    PlayerPrefs::SetString("fish", std::string(300 * 1024, 'f'));  // more than the disk has left
    PlayerPrefs::SetInt("completeDeals", 8);
    EXPECT_FALSE(PlayerPrefs::Flush());
    PlayerPrefs::SetInt("completeDeals", 9);
    EXPECT_FALSE(PlayerPrefs::Flush());
    EXPECT_EQ(PlayerPrefs::GetInt("completeDeals"), 9);
    EXPECT_EQ(PlayerPrefs::GetString("UserData"), "{\"Coin\":640.0}");
    EXPECT_EQ(Count(log.Text(), "cannot save to"), 1) << log.Text();
    EXPECT_FALSE(AnyCorruptCopy(dir_));
    EXPECT_TRUE(fs::exists(file_));

    // Once the fault is gone the retry writes the latest state.
    fault.clear(*this);
    EXPECT_TRUE(PlayerPrefs::Flush());
    EXPECT_TRUE(log.Contains("is saved again"));
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetString("UserData"), "{\"Coin\":640.0}");
    EXPECT_EQ(PlayerPrefs::GetInt("completeDeals"), 9);
    EXPECT_EQ(PlayerPrefs::GetString("fish").size(), 300u * 1024);
    EXPECT_FALSE(AnyCorruptCopy(dir_));
}

INSTANTIATE_TEST_SUITE_P(Faults, StorageFault,
                         ::testing::Values("FullDiskAtStart", "FullDiskInPlay", "ReadOnlyFolderAtStart",
                                           "BusyFileAtStart", "BusyFileInPlay"),
                         [](const auto& info) { return std::string(info.param); });

// A file that cannot even be read (another process holds it exclusively) is left exactly as
// it is: records made from defaults are never written over the player's.
TEST_F(PrefsFaults, AStoreThatCannotBeReadIsLeftAsItIs) {
    WriteStore();
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT", nullptr, nullptr, nullptr),
              SQLITE_OK);
    engine::LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Open(file_));
    EXPECT_TRUE(log.Contains("cannot read"));
    PlayerPrefs::SetInt("completeDeals", 0);  // a new player's record, in memory only
    EXPECT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    sqlite3_close(holder);

    EXPECT_FALSE(AnyCorruptCopy(dir_));
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    EXPECT_EQ(PlayerPrefs::GetInt("completeDeals"), 7);
    EXPECT_EQ(PlayerPrefs::GetString("UserData"), "{\"Coin\":569.0}");
}

// The frame hands a save over and goes on while the writer waits for a busy file.
TEST_F(PrefsFaults, ASaveNeverWaitsForTheDisk) {
    WriteStore();
    PlayerPrefs::SetBusyTimeoutMs(60 * 1000);
    ASSERT_TRUE(PlayerPrefs::Open(file_));
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file_.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    PlayerPrefs::SetInt("completeDeals", 8);
    PlayerPrefs::Save();
    PlayerPrefs::Tick(1.0);
    // Back from the save with the file still held: the writer is waiting, not the frame.
    EXPECT_TRUE(PlayerPrefs::IsWriting());
    EXPECT_EQ(OnDisk(file_, "completeDeals"), "7");
    sqlite3_exec(holder, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    EXPECT_TRUE(PlayerPrefs::WaitForWriter());
    EXPECT_EQ(OnDisk(file_, "completeDeals"), "8");
}

}  // namespace
