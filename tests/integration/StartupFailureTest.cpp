// A build whose built-in files cannot give a playable game refuses to start: one line
// names the file and the run ends with a non-zero code instead of a dead screen.
// Flags the engine cannot run are refused the same way.
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "app/GameApp.h"
#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/singleton/Singleton.h"
#include "engine/template/Template.h"
#include "tests/engine/EngineReset.h"

namespace {

namespace fs = std::filesystem;

// Each case replaces one built-in file with bad text and runs the whole game headless, so the
// refusal is checked through the exit code and the log together.
TEST(StartupFailure, BrokenBuiltInFilesFailTheStart) {
    struct Case {
        const char* name;
        const char* path;
        const char* text;
        // Text the error must contain: the path of the replaced file, the missing template a table
        // points to, or the exact key or cell holding a bad value.
        const char* logged;
    };
    const Case cases[] = {
        {"card template not JSON", "GamePrefab/CardBaseNew", "{", "GamePrefab/CardBaseNew"},
        {"column template without its pile", "GamePrefab/CardAnchorNew",
         R"({"name": "CardAnchorNew", "components": [{"type": "CardSlot"}]})", "GamePrefab/CardAnchorNew"},
        {"loading template broken", "UIPrefab/LoadingUI", "[]", "UIPrefab/LoadingUI"},
        {"game panel template without its panel", "UIPrefab/GameUI", R"({"name": "GameUI"})", "UIPrefab/GameUI"},
        {"empty panel table", "csv/UIConfig", "", "csv/UIConfig"},
        {"panel table naming no template", "csv/UIConfig",
         "panelType,path,layer\nHome,HomeUI,FOUR\nHomeFuncBar,HomeFuncBarUI,THREE\nGame,NoSuchUI,FOUR\n",
         "UIPrefab/NoSuchUI"},
        {"a new player's coins below zero", "Data/User",
         R"({"user": {"coin": -500, "hint": 3, "back": 3, "feed": 10},
             "cost": {"hint": "150,3", "back": "100,3", "relife": [100], "food": "200,10"},
             "fish": {"love": [10], "hungryFull": 100, "AddLove": 1},
             "level_video": {"randomRate": [3], "frq": 2, "limit": 5}, "system": {"dailychallenge": 3}})",
         "\"user\".coin: value -500 outside"},
        {"a tank that holds no fish", "csv/SceneConfig",
         "id,name,fishCount,initResIDs,uiRes,unlockLevel,effectPosY,atlasPath,imgName\n"
         "1,tank_name_1,0,1~2,\"TankAtlas,tank_01\",1,2.6,TankAtlas,tank_01\n",
         "table \"csv/SceneConfig\": row 2, column 'fishCount'"},
    };
    const fs::path dir = fs::temp_directory_path() / ("marlune_startfail_" + std::to_string(::getpid()));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir);
        // Overrides and cached templates outlive a run, so both are cleared before the new text
        // goes in; otherwise a case could meet its predecessor's broken file.
        enginetest::ResetEngine();  // as a fresh process starts
        engine::Template::ClearCache();
        engine::Resources::ClearOverrides();
        engine::Resources::SetOverride(c.path, c.text);
        GameOptions options;
        options.headless = true;
        // Bounds the run: a start that wrongly succeeds ends after 600 frames and fails the check
        // below instead of hanging.
        options.frames = 600;
        options.dataDir = dir.string();
        engine::LogCapture log(engine::LogLevel::Error);
        EXPECT_EQ(RunGame(options), 1);
        EXPECT_TRUE(log.Contains(c.logged)) << log.Text();
    }
    // The last case's override is still set here and would reach later tests in this process.
    engine::Resources::ClearOverrides();
    engine::Template::ClearCache();
    engine::SingletonRegistry::ResetAll();
    fs::remove_all(dir);
}

TEST(StartupFailure, FlagValuesTheEngineCannotRunAreRefused) {
    int w = 7, h = 9;
    EXPECT_TRUE(ParseSize("720x1280", w, h));
    EXPECT_EQ(w, 720);
    EXPECT_EQ(h, 1280);
    // "99999999999x5" does not fit a 32-bit int, and "0x100" is a width of zero, not a hex number.
    for (const char* bad : {"720x1280junk", "99999999999x5", "0x100", "-5x100", "720", "x", "720x", "1e3x100"}) {
        EXPECT_FALSE(ParseSize(bad, w, h)) << bad;
    }
    // A refused size leaves the outputs alone: storing the leading 1 of "1e3x100" before refusing
    // would show here.
    EXPECT_EQ(w, 720);
    // An empty result means accepted; otherwise the string is the reason for refusal.
    EXPECT_TRUE(CheckFrameStep("0.016").empty());
    EXPECT_TRUE(CheckFrameStep("0.333").empty());
    // "nan" compares false with any bound, so a plain below-or-above check would let it through.
    for (const char* bad : {"nan", "inf", "0", "-0.1", "0.5", "0.01s", ""}) {
        EXPECT_FALSE(CheckFrameStep(bad).empty()) << bad;
    }
    for (const char* good : {"0", "600", "2147483647"}) EXPECT_EQ(CheckFrameCount(good), "") << good;
    // 18446744073709551617 is 2^64 + 1, which wraps to a valid-looking 1 in unsigned 64-bit
    // arithmetic.
    for (const char* bad : {"-1", "2147483648", "18446744073709551617", "1e3", "12x", "", " 5", "+5", "0x10"}) {
        const std::string why = CheckFrameCount(bad);
        EXPECT_NE(why.find("from 0 to 2147483647"), std::string::npos) << bad << ": " << why;
    }
    // The message stays short however long the flag is, so 5000 digits cannot be echoed whole.
    EXPECT_LT(CheckFrameCount(std::string(5000, '9')).size(), 120u);
}

}  // namespace
