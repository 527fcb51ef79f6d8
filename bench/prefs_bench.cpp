// Cost of the preferences store's hot paths: the per-frame write of a ~2 KB record, a save
// of a few changed keys to a file, the booking of a won deal (one transaction: the cleared
// saved deal, the statistics, the player's record and counters) and a save with every
// record of a player's store changed. "ToDisk" figures wait for the commit (with its sync);
// "HandOver" figures are what the frame pays.
#include "engine/platform/Log.h"
#include "engine/prefs/PlayerPrefs.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace {

using engine::PlayerPrefs;

// Whole 23-byte entries are added until the text reaches 2048 bytes, so it ends slightly over:
// variant 1 starts with 19 bytes, takes 89 entries and comes to 2066. Variants differ only in the
// coins number near the front.
std::string Record(int variant) {
    std::string text = "{\"coins\":" + std::to_string(variant) + ",\"fish\":[";
    while (text.size() < 2048) text += "{\"id\":12,\"hunger\":0.5},";
    return text;
}

void BM_SetString2KB(benchmark::State& state) {
    PlayerPrefs::Close();
    // Built before the loop so that text building is not timed; the two differ, so each write
    // replaces the value with another one.
    const std::string records[2] = {Record(1), Record(2)};
    int i = 0;
    for (auto _ : state) {
        // The index flips between 1 and 0, so the same text is never written twice running.
        PlayerPrefs::SetString("UserData", records[i ^= 1]);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * 2048);
    PlayerPrefs::Close();
}
BENCHMARK(BM_SetString2KB);

void BM_SaveFewChangedKeys(benchmark::State& state) {
    engine::Log::SetStderr(false);
    const auto dir = std::filesystem::temp_directory_path() / ("prefs-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    PlayerPrefs::Open((dir / "prefs.db").string());
    // The 200 records are saved before timing starts, so each measured save has just three changed
    // keys in a well-filled store.
    for (int k = 0; k < 200; ++k) PlayerPrefs::SetString("key" + std::to_string(k), Record(k));
    PlayerPrefs::Save();
    int generation = 0;
    for (auto _ : state) {
        ++generation;
        PlayerPrefs::SetString("UserData", Record(generation));
        PlayerPrefs::SetInt("coins", generation);
        PlayerPrefs::SetFloat("volume", static_cast<float>(generation));
        if (!PlayerPrefs::Flush()) state.SkipWithError("save failed");
    }
    // The store is closed before its folder is deleted, so the database file is no longer in use.
    PlayerPrefs::Close();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveFewChangedKeys)->Unit(benchmark::kMicrosecond);

// The keys a won deal's booking writes, with texts of their usual sizes.
std::vector<std::pair<std::string, std::string>> BookingKeys(int generation) {
    // Returns 20 keys: 7 anchors, 4 sites, 4 single keys and 5 records. Only the five records
    // carry the generation, so the other 15 have the same value in every booking.
    std::vector<std::pair<std::string, std::string>> keys;
    for (int c = 7; c <= 13; ++c) keys.emplace_back("SaveHistory_CardAnchor_" + std::to_string(c), "");
    for (int f = 0; f <= 3; ++f) keys.emplace_back("SaveHistory_CardSite_" + std::to_string(f), "");
    for (const char* k : {"SaveHistory_CardDraw", "SaveHistory_CardDeck", "SaveHistory_DateTime", "MoveHistory"})
        keys.emplace_back(k, "");
    const std::string g = std::to_string(generation);
    keys.emplace_back("GameData", "{\"score\":" + g + std::string(120, ' ') + "}");
    keys.emplace_back("draw1ModelStats", "\"{\\\"gameWon\\\":" + g + std::string(160, ' ') + "}\"");
    keys.emplace_back("GameWinData", "{\"isWin\":false," + g + std::string(80, ' ') + "}");
    keys.emplace_back("UserData", "{\"Coin\":" + g + ".0" + std::string(600, ' ') + "}");
    keys.emplace_back("GameEventData", "{\"completeDeals\":" + g + std::string(240, ' ') + "}");
    return keys;
}

// A player's whole store: every record and the saved deal (about 50 keys, 30 KB).
std::vector<std::pair<std::string, std::string>> AllRecords(int generation) {
    std::vector<std::pair<std::string, std::string>> keys;
    const std::string g = std::to_string(generation);
    // The generation leads each value, so every record differs from the one before: generation 5
    // gives a 5 followed by 400 filler letters.
    for (int k = 0; k < 48; ++k) keys.emplace_back("record" + std::to_string(k), g + std::string(400, 'r'));
    keys.emplace_back("FishData",
                      g + Record(generation) + Record(generation) + Record(generation) + Record(generation));
    keys.emplace_back("ArchitectureData", g + Record(generation) + Record(generation));
    return keys;
}

// Opens a store in a folder named after the process, fills it and flushes it, so a benchmark
// starts with no seed writes pending. The path is the same for every instance in a process, so
// only one may be alive at a time.
struct BenchStore {
    BenchStore() {
        engine::Log::SetStderr(false);
        dir = std::filesystem::temp_directory_path() / ("prefs-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        PlayerPrefs::Open((dir / "prefs.db").string());
        for (auto& [k, v] : AllRecords(0)) PlayerPrefs::SetString(k, v);
        // The suffix makes each seeded value differ from what BookingKeys returns, so the first
        // booking changes all 20 keys, including those without a generation.
        for (auto& [k, v] : BookingKeys(0)) PlayerPrefs::SetString(k, v + "saved deal");
        PlayerPrefs::Flush();
    }
    ~BenchStore() {
        PlayerPrefs::Close();
        std::filesystem::remove_all(dir);
    }
    std::filesystem::path dir;
};

void BookOneWin(int generation) {
    // The transaction lasts until this named object is destroyed at the end of the function; an
    // unnamed temporary would end before the first write.
    PlayerPrefs::Transaction booking;
    for (auto& [k, v] : BookingKeys(generation)) {
        PlayerPrefs::SetString(k, v);
        PlayerPrefs::Save();  // the records' own flushes, held for the transaction's end
    }
}

void BM_BookingTransactionToDisk(benchmark::State& state) {
    BenchStore store;
    int generation = 0;
    for (auto _ : state) {
        BookOneWin(++generation);
        if (!PlayerPrefs::WaitForWriter()) state.SkipWithError("save failed");
        state.PauseTiming();
        // Puts the saved deal back outside the timing; without it, later bookings would change
        // only the five records. The flush keeps this work out of the next measured wait.
        for (auto& [k, v] : BookingKeys(0)) PlayerPrefs::SetString(k, v + "saved deal");  // the next deal in play
        PlayerPrefs::Flush();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BookingTransactionToDisk)->Unit(benchmark::kMicrosecond);

void BM_BookingTransactionHandOver(benchmark::State& state) {
    BenchStore store;
    int generation = 0;
    // Nothing is restored between bookings, so from the second one on only the five records get
    // new values. The flush after the loop is not timed.
    for (auto _ : state) BookOneWin(++generation);
    PlayerPrefs::Flush();
}
BENCHMARK(BM_BookingTransactionHandOver)->Unit(benchmark::kMicrosecond);

void BM_SaveAllRecordsDirtyToDisk(benchmark::State& state) {
    BenchStore store;
    int generation = 0;
    for (auto _ : state) {
        // Building and setting the records is kept out of the timing, which leaves only the flush
        // measured.
        state.PauseTiming();
        ++generation;
        auto records = AllRecords(generation);
        for (auto& [k, v] : records) PlayerPrefs::SetString(k, v);
        state.ResumeTiming();
        if (!PlayerPrefs::Flush()) state.SkipWithError("save failed");
    }
}
BENCHMARK(BM_SaveAllRecordsDirtyToDisk)->Unit(benchmark::kMicrosecond);

void BM_SaveAllRecordsDirtyHandOver(benchmark::State& state) {
    BenchStore store;
    int generation = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ++generation;
        auto records = AllRecords(generation);
        for (auto& [k, v] : records) PlayerPrefs::SetString(k, v);
        state.ResumeTiming();
        PlayerPrefs::Save();
        state.PauseTiming();
        // Waits untimed for the writer, so the next Save does not meet work left over from this
        // one.
        PlayerPrefs::WaitForWriter();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_SaveAllRecordsDirtyHandOver)->Unit(benchmark::kMicrosecond);

}  // namespace
