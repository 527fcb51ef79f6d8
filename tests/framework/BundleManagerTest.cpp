/*
 * Checks how sprites and texts are found by name, how often their source is asked, and what comes
 * back for a missing name. A provider that invents sheets and counts requests stands in for the
 * real art, while texts come from resource overrides. The caches, the provider and the scheduler
 * are global, so the fixture resets them around each test. Asynchronous loads finish only when a
 * test drives a frame by hand.
 */
#include "framework/BundleManager.h"
#include "framework/SpriteCache.h"

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/SpriteSheets.h"
#include "engine/resources/TextAsset.h"
#include "engine/routine/Scheduler.h"
#include "engine/time/Time.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Sheets of a fake art generator, counting how often each path is asked for.
class SpriteFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Log::SetStderr(false);
        BundleManager::ResetCache();
        // An unknown path gives an empty list, which is how a missing sheet looks to the callers.
        // The provider holds this, so TearDown must take it out before the fixture is gone.
        engine::SpriteSheets::SetProvider([this](std::string_view path) {
            ++asked_[std::string(path)];
            std::vector<engine::Sprite> sprites;
            auto add = [&](const char* name, int x) { sprites.push_back({name, std::string(path), {x, 0, 188, 285}}); };
            if (path == "UI/Common") {
                add("btn_close", 0);
                add("icon_coin", 188);
                add("btn_close", 376);  // a second sprite of the same name: the first one wins
            } else if (path == "UI_New") {
                add("card_back", 0);
                add("club_1", 188);
            } else if (path == "UI2") {
                add("club_1", 0);
                add("heart_1", 188);
            }
            return sprites;
        });
    }
    void TearDown() override {
        engine::SpriteSheets::SetProvider(nullptr);
        BundleManager::ResetCache();
        engine::Resources::ClearOverrides();
        engine::Scheduler::Reset();
        engine::Log::SetStderr(true);
    }
    std::map<std::string, int> asked_;
};

TEST_F(SpriteFixture, LoadSpriteLoadsEachSheetOnceAndRemembersMissingSheets) {
    auto close = BundleManager::LoadSprite("UI/Common", "btn_close");
    ASSERT_NE(close, nullptr);
    EXPECT_EQ(close->rect.x, 0);
    EXPECT_NE(BundleManager::LoadSprite("UI/Common", "icon_coin"), nullptr);
    EXPECT_EQ(BundleManager::LoadSprite("UI/Common", "icon_Coin"), nullptr);  // names match exactly
    // Three lookups, one of them for a name the sheet does not have, cost a single request.
    EXPECT_EQ(asked_["UI/Common"], 1);

    EXPECT_EQ(BundleManager::LoadSprite("UI/Comon", "btn_close"), nullptr);
    EXPECT_EQ(BundleManager::LoadSprite("UI/Comon", "btn_close"), nullptr);
    // The empty result is remembered as well, so a misspelt path is not asked for again on every
    // lookup.
    EXPECT_EQ(asked_["UI/Comon"], 1);

    // The uncached atlas read asks every time.
    EXPECT_NE(BundleManager::LoadSpriteAtlas("UI/Common", "icon_coin"), nullptr);
    EXPECT_EQ(asked_["UI/Common"], 2);
}

TEST_F(SpriteFixture, SpriteCacheNeedsAUniqueNameAcrossBothFolders) {
    SpriteCache& cache = SpriteCache::Instance();
    cache.Init();
    cache.Init();  // a second set-up replaces, it does not duplicate
    // Two sprites from each folder; club_1 is in both and is kept twice.
    EXPECT_EQ(cache.sprites.size(), 4u);
    EXPECT_EQ(cache.sprites.front()->sheet, "UI_New");
    EXPECT_NE(cache.GetSprite("card_back"), nullptr);
    EXPECT_NE(cache.GetSprite("heart_1"), nullptr);
    engine::LogCapture log;
    // A name found in both folders gives null and a log entry. LoadSprite differs: within one
    // sheet it takes the first match.
    EXPECT_EQ(cache.GetSprite("club_1"), nullptr);
    EXPECT_TRUE(log.Contains("club_1"));
    EXPECT_EQ(cache.GetSprite("spade_1"), nullptr);
    EXPECT_TRUE(log.Contains("spade_1"));
}

TEST_F(SpriteFixture, TextLoadsSynchronouslyAndAsATask) {
    engine::Resources::SetOverride("csv/UIConfig", "panelType,path,layer");
    auto text = BundleManager::Load<engine::TextAsset>("csv/UIConfig");
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text, "panelType,path,layer");

    engine::Time::Reset();
    engine::Scheduler::Reset();
    auto found = BundleManager::LoadAsync<engine::TextAsset>("csv/UIConfig");
    auto missing = BundleManager::LoadAsync<engine::TextAsset>("csv/NoSuchTable");
    // Even a text that is already available is not delivered within the call; the frame below
    // completes both tasks.
    EXPECT_FALSE(found.IsCompleted());
    engine::Time::BeginFrame(1.0f / 60);
    engine::Scheduler::ResumeUpdate();
    ASSERT_TRUE(found.IsCompleted());
    ASSERT_TRUE(missing.IsCompleted());
    ASSERT_NE(found.Result(), nullptr);
    EXPECT_EQ(found.Result()->name, "csv/UIConfig");
    // A missing file completes the task with null instead of leaving it pending.
    EXPECT_EQ(missing.Result(), nullptr);

    auto all = BundleManager::LoadAll<engine::Sprite>("UI2");
    EXPECT_EQ(all.size(), 2u);
}

}  // namespace
