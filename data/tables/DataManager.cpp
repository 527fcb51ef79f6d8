/*
 * Lists the start-up tables and loads them, and separately reads plain files from the device. Init
 * passes the list to LoadTables, which sorts it, requests the texts and runs each loader's process
 * function to build its table in this manager. A failed table is logged and makes the final result
 * false, but the remaining ones are still built, so one run reports every broken table. Building
 * is spread over frames by text size.
 */
#include "data/tables/DataManager.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

#include "data/tables/GameTables.h"
#include "data/tables/LevelTables.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/ResourcesAsync.h"
#include "engine/routine/Task.h"

// The table loaders in start-up order; a table joins start-up with one line here:
//   {order, "LoadXxxConfig", "csv/XxxConfig", &XxxConfigLoader::Process},
const std::vector<DataManager::TableLoader>& DataManager::Loaders() {
    // Built on the first call and shared afterwards. The order numbers carry dependencies: the
    // gift boxes (31) write feed counts into the decorations (3) and tanks (17), and fail when the
    // row they name is absent, so they have to stay behind both.
    static const std::vector<TableLoader> loaders{
        {1, "LoadMiscConfig", "csv/MiscConfig", &GameTables::LoadMiscConfig},
        {2, "LoadFishConfig", "csv/New_FishConfig", &GameTables::LoadFishConfig},
        {3, "LoadArchitectureConfig", "csv/New_ArchitectureConfig", &GameTables::LoadArchitectureConfig},
        {4, "LoadBehaviorConfig", "csv/BehaviorConfig", &GameTables::LoadBehaviorConfig},
        {5, "LoadResultAnimationConfig", "csv/ResultAnimationConfig", &GameTables::LoadResultAnimationConfig},
        {6, "LoadCoinShopConfig", "csv/CoinShopConfig", &GameTables::LoadCoinShopConfig},
        {7, "LoadShopKeyConfig", "Data/IAPList", &GameTables::LoadShopKeyConfig},
        {8, "LoadShopConfig", "Data/IAPContent", &GameTables::LoadShopConfig},
        {9, "LoadFishShopConfig", "csv/New_FishShopConfig", &GameTables::LoadFishShopConfig},
        {10, "LoadLevelConfig", "csv/New_LevelConfig", &GameTables::LoadLevelConfig},
        {11, "LoadGiftBagConfig", "csv/GiftBagConfig", &GameTables::LoadGiftBagConfig},
        {12, "LoadLevelBoxConfig", "csv/LevelBoxConfig", &GameTables::LoadLevelBoxConfig},
        {13, "LoadLevelCoinBoxConfig", "csv/New_CoinBox_11", &GameTables::LoadLevelCoinBoxConfig},
        {14, "LoadLevelDiamondBoxConfig", "csv/New_DiamondBox_12", &GameTables::LoadLevelDiamondBoxConfig},
        {15, "LoadLevelMoneyBoxConfig", "csv/New_MoneyBox_13", &GameTables::LoadLevelMoneyBoxConfig},
        {16, "LoadStarBoxConfig", "csv/New_StarBoxConfig", &GameTables::LoadStarBoxConfig},
        {17, "LoadSceneConfig", "csv/SceneConfig", &GameTables::LoadSceneConfig},
        {18, "LoadFishPropertyConfig", "csv/FishPropertyConfig", &GameTables::LoadFishPropertyConfig},
        {19, "LoadVideoMethodsConfig", "csv/json/VideoMethods", &GameTables::LoadVideoMethodsConfig},
        {20, "LoadFreeCoinConfig", "csv/FreeCoinConfig", &GameTables::LoadFreeCoinConfig},
        {21, "LoadLevelDataConfig", "Data/levels", &LevelTables::LoadLevelData},
        {22, "LoadLevelSortConfig", "Data/levelsort", &LevelTables::LoadLevelSort},
        {23, "LoadCustomLevelConfig", "Data/CustomLevel", &LevelTables::LoadCustomLevel},
        {24, "LoadTaskContentConfig", "csv/TaskContentConfig", &GameTables::LoadTaskContentConfig},
        {25, "LoadTaskRewardConfig", "csv/TaskRewardConfig", &GameTables::LoadTaskRewardConfig},
        {26, "LoadLevelSortHardConfig", "csv/LevelSortHard", &LevelTables::LoadLevelSortHard},
        {27, "LoadLevelSortDailyConfig", "Data/dailylevelsort", &LevelTables::LoadLevelSortDaily, true},
        {28, "LoadRandomUserNameConfig", "csv/RandomUserNameConfig", &GameTables::LoadRandomUserNameConfig},
        {29, "LoadFilterWordsConfig", "Data/FilterWords", &GameTables::LoadFilterWordsConfig},
        {30, "LoadUnlockFishConfig", "Data/UnlockFish", &GameTables::LoadUnlockFishConfig},
        {31, "LoadFishBoxConfig", "Data/FishBox", &GameTables::LoadFishBoxConfig},
        {32, "LoadFishTalkMessageConfig", "csv/TalkMessageConfig", &GameTables::LoadFishTalkMessageConfig},
        {33, "LoadScoreMadnessConfig", "Json/Activity/ScoreCollection", &GameTables::LoadScoreMadnessConfig},
    };
    return loaders;
}

engine::Task<bool> DataManager::Init() { co_return co_await LoadTables(Loaders()); }

// The list is taken by value, so the coroutine owns its copy: sorting leaves the shared list
// alone, and the pointers to its elements kept below stay valid across the waits.
engine::Task<bool> DataManager::LoadTables(std::vector<TableLoader> loaders) {
    // A stable sort keeps loaders with equal order numbers in the sequence they were given.
    std::stable_sort(loaders.begin(), loaders.end(),
                     [](const TableLoader& a, const TableLoader& b) { return a.order < b.order; });

    // Builds one table for both the synchronous and the waiting path. A missing text, an absent
    // process function and a refused text all end as a log line and false.
    auto process = [this](const TableLoader& loader, const std::optional<std::string>& text) {
        if (!text) {
            engine::Log::Error("DataManager: ", loader.name, " failed: table \"", loader.resource, "\" is missing");
            return false;
        }
        std::string error;
        if (!loader.process || !loader.process(*this, *text, error)) {
            engine::Log::Error("DataManager: ", loader.name, " failed: table \"", loader.resource, "\": ", error);
            return false;
        }
        return true;
    };

    // Every request is issued first, in order; a synchronous loader completes at once.
    bool ok = true;
    // Points to elements of the sorted list, which must therefore not grow or be reordered from
    // here on.
    std::vector<std::pair<const TableLoader*, engine::Task<std::optional<std::string>>>> pending;
    for (const auto& loader : loaders) {
        // A synchronous table is built right here, before any pending one, even those with a lower
        // order number; its process function can't count on their rows. The call stands left of &&
        // so that it runs even when ok is already false.
        if (loader.sync) ok = process(loader, engine::Resources::LoadText(loader.resource)) && ok;
        else pending.emplace_back(&loader, engine::LoadTextAsync(loader.resource));
    }
    // Each table is then built in the order its loader was started, so a loader that
    // writes into the tables of earlier loaders finds them in place. The texts arrive
    // together: building them all at once would hold one frame for tens of ms. A frame
    // builds about kFrameBytes of text (a larger table gets a frame of its own), and
    // the next frame goes on; the split follows the texts' sizes, so every run splits
    // the same way.
    constexpr std::size_t kFrameBytes = 128 * 1024;
    std::size_t builtThisFrame = 0;
    for (auto& [loader, request] : pending) {
        // Waits for the requests in list order, so a text that arrives early is held until the
        // tables before it are built.
        auto text = co_await request;
        // A missing text counts as 0 bytes; process then logs it.
        const std::size_t bytes = text ? text->size() : 0;
        // With texts of 100, 20 and 50 KB, the first two make 120 KB and share a frame; the third
        // would make 170, over 128, so it waits for the next frame and the count restarts. The
        // test for more than 0 lets a 300 KB text start at once in a fresh frame instead of
        // waiting for room that never comes.
        if (builtThisFrame > 0 && builtThisFrame + bytes > kFrameBytes) {
            co_await engine::Wait::NextFrame();
            builtThisFrame = 0;
        }
        // As above, process is called before ok is looked at, so an earlier failure doesn't skip
        // this table.
        ok = process(*loader, text) && ok;
        builtThisFrame += bytes;
    }
    co_return ok;
}

std::string DataManager::ReadFile(const std::string& path) {
    // Binary mode keeps the bytes as stored, with no translation of line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        engine::Log::Error("读取文件出错：", path, ": ", std::strerror(errno));
        // An empty file also gives an empty text, so a caller can't tell the two cases apart by
        // the result; only the log line differs.
        return "";
    }
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}
