// The loaders of the game's design tables beyond the deal tables: the aquarium, the fish
// collection, the small tables, the level ladder and boxes, the shops, the video-offer
// schedule and the score event. Each builds its DataManager holder from the table's text
// and fails with a message naming the row and column of the first broken cell (the
// manager's log line adds the table).
#pragma once

#include <string>
#include <string_view>

#include "data/tables/DataManager.h"

class GameTables {
public:
    using Process = bool (*)(DataManager&, std::string_view, std::string&);

    // Aquarium.
    static bool LoadFishConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadArchitectureConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadBehaviorConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadSceneConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadFishTalkMessageConfig(DataManager& m, std::string_view text, std::string& error);
    // Fish collection.
    static bool LoadUnlockFishConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadFishBoxConfig(DataManager& m, std::string_view text, std::string& error);
    // Small tables.
    static bool LoadMiscConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadFreeCoinConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadResultAnimationConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadFishPropertyConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadRandomUserNameConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadFilterWordsConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadTaskContentConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadTaskRewardConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadViewConfig(DataManager& m, std::string_view text, std::string& error);
    // Level ladder and boxes.
    static bool LoadLevelConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadGiftBagConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadLevelBoxConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadLevelCoinBoxConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadLevelDiamondBoxConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadLevelMoneyBoxConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadStarBoxConfig(DataManager& m, std::string_view text, std::string& error);
    // Shops.
    static bool LoadCoinShopConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadShopKeyConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadShopConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadFishShopConfig(DataManager& m, std::string_view text, std::string& error);
    // Video offers and score event.
    static bool LoadVideoMethodsConfig(DataManager& m, std::string_view text, std::string& error);
    static bool LoadScoreMadnessConfig(DataManager& m, std::string_view text, std::string& error);
    // Fills the score event's design from the design file's text (no saving).
    static bool ReadScoreMadnessDesign(std::string_view text, ScoreMadnessManager& manager, std::string& error);

    // The CSV object rows of `text`, in file order, after the required columns are checked.
    template <typename T>
    static bool Objects(std::string_view text, std::initializer_list<const char*> required, std::string_view table,
                        std::vector<T>& out, std::string& error);
};

#include "data/tables/TableRead.h"

template <typename T>
bool GameTables::Objects(std::string_view text, std::initializer_list<const char*> required, std::string_view table,
                         std::vector<T>& out, std::string& error) {
    if (!TableRead::RequireColumns(text, required, error)) return false;
    auto rows = CsvUtil::LoadObjects<T>(text, error, table);
    if (!rows) return false;
    out = std::move(*rows);
    return true;
}
