/*
 * Runs the built game binary headless as a separate process and judges it by the JSON state it
 * writes on exit. Runs given the same directory share saved data, which lets one test play both a
 * first start and a returning player. Between those runs the test edits the preferences database
 * itself.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/prefs/PlayerPrefs.h"

namespace {

// Returns a null JSON value when the process exits with an error, so callers check for null before
// reading fields. The state file is parsed only after the process has ended.
nlohmann::json RunBinary(const std::filesystem::path& dir, int frames) {
    std::string state = (dir / "state.json").string();
    std::string cmd = std::string(MARLUNE_GAME_BINARY) + " --headless --frames " + std::to_string(frames) +
                      " --data-dir " + (dir / "data").string() + " --state-json " + state + " 2>/dev/null";
    if (std::system(cmd.c_str()) != 0) return nullptr;
    std::ifstream in(state);
    return nlohmann::json::parse(in);
}

}  // namespace

TEST(GameBinary, FirstStartGoesToTheCardGameAndAReturningPlayerToHome) {
    auto dir = std::filesystem::temp_directory_path() / ("marlune-handover-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    nlohmann::json first = RunBinary(dir, 300);
    ASSERT_FALSE(first.is_null());
    EXPECT_EQ(first["sceneState"], "game");
    EXPECT_EQ(first["levelType"], "NORMAL");
    // The first deal opens the rules window over itself.
    EXPECT_EQ(first["activePanels"], nlohmann::json::array({"Game", "HowToPlay"}));
    // Still loading after a few frames: the loading screen holds the scene state.
    nlohmann::json early = RunBinary(dir / "early", 10);
    EXPECT_EQ(early["sceneState"], "loading");
    EXPECT_EQ(early["activePanels"], nlohmann::json::array());

    // The player has completed a deal: the saved statistics say so.
    std::string prefs = (dir / "data" / "prefs.sqlite").string();
    ASSERT_TRUE(engine::PlayerPrefs::Open(prefs));
    // Change one field of the stored statistics and write the whole object back, so the others
    // keep their values.
    nlohmann::json stats = nlohmann::json::parse(engine::PlayerPrefs::GetString("GameEventData", "{}"));
    stats["completeDeals"] = 1;
    engine::PlayerPrefs::SetString("GameEventData", stats.dump());
    ASSERT_TRUE(engine::PlayerPrefs::Save());
    // Close the database before the next process opens it.
    engine::PlayerPrefs::Close();
    nlohmann::json again = RunBinary(dir, 300);
    EXPECT_EQ(again["sceneState"], "main");
    EXPECT_EQ(again["activePanels"], nlohmann::json::array({"Home", "HomeFuncBar"}));
    std::filesystem::remove_all(dir);
}
