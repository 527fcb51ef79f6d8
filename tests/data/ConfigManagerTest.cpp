/*
 * Feeds user-configuration JSON to ConfigManager::Parse and checks both the values that reach
 * UserConfig and the text of each error. The first two tests share one good document: one reads it
 * as it stands, the other spoils one fragment per case and expects a refusal naming the section
 * and key. The last test goes through the singleton's Init instead, which takes its text from
 * engine::Resources, so it needs DataFixture and stepped frames.
 */
#include <gtest/gtest.h>

#include "data/CommonDefine.h"
#include "tests/data/DataTestSupport.h"

namespace {

using Assets::Scripts::Config::UserConfig;

// Numbers come in several spellings on purpose: plain, quoted, "price,count" in one string, and an
// array mixing both. The failure cases search this text for exact fragments, so a change of
// spacing or quoting here must be repeated in their `from` strings.
const char* kUser = R"({
  "extra": 1,
  "system": {"dailychallenge": "3", "leaderborad": 9},
  "video": {"anything": [1, {"x": 2}]},
  "user": {"coin": 500, "hint": 2, "feed": 10, "other": "x"},
  "cost": {"hint": "120,3", "back": "100,2", "food": "200,10", "relife": [50, 100, "200"]},
  "fish": {"love": [1, 2], "hungryFull": 100, "AddLove": "1"},
  "level_video": {"randomRate": [3, 2], "frq": "3", "limit": 5}
})";

TEST(ConfigManager, ParsesEverySectionInAnyOrder) {
    UserConfig c;
    std::string error;
    ASSERT_TRUE(ConfigManager::Parse(kUser, c, error)) << error;
    EXPECT_EQ(c.user.coin, 500);
    EXPECT_EQ(c.user.back, 0);  // missing key in "user"
    EXPECT_EQ(c.cost.hint, (std::vector<int>{120, 3}));
    EXPECT_EQ(c.cost.relife, (std::vector<int>{50, 100, 200}));
    EXPECT_EQ(c.fish.AddLove, 1);
    EXPECT_EQ(c.levelVedio.frq, 3);
    EXPECT_EQ(c.system.dailychallenge, 3);
    // The file gives 9 for this key, yet the field stays 0: the section's value is not taken over.
    EXPECT_EQ(c.system.leaderborad, 0);
}

TEST(ConfigManager, BrokenFilesFailNamingWhatIsWrong) {
    struct Case {
        std::string from, to, says;
    };
    // Each case swaps `from` for `to` and expects `says` inside the error. The fragment "}\n}"
    // occurs just at the end of the text, so that case drops the outermost closing brace.
    const Case cases[] = {
        {"\"frq\": \"3\"", "\"frq\": 3.5", "\"level_video\".\"frq\""},
        {"\"hint\": \"120,3\"", "\"hint\": \"120,,3\"", "\"cost\".\"hint\""},
        // A price without its pack size is refused rather than read past its end.
        {"\"hint\": \"120,3\"", "\"hint\": \"120\"", "need a price and a count"},
        {"\"back\": \"100,2\"", "\"back\": \"100\"", "need a price and a count"},
        {", \"AddLove\": \"1\"", "", "\"fish\" has no \"AddLove\""},
        {"\"user\": {", "\"usr\": {", "section \"user\" is missing"},
        {"\"relife\": [50, 100, \"200\"]", "\"relife\": []", "relife"},
        {"\"video\": {\"anything\": [1, {\"x\": 2}]}", "\"video\": 3", "section \"video\" is not an object"},
        {"\"coin\": 500", "\"coin\": \"500\"", "\"user\".coin"},
        {"}\n}", "}", "not valid JSON: parse error at line "},
        // numbers outside what the game computes with
        {"\"coin\": 500", "\"coin\": -500", "\"user\".coin: value -500 outside [0, 999999999]"},
        {"\"hungryFull\": 100", "\"hungryFull\": 0", "\"fish\".\"hungryFull\": 0 is outside [1, 999999999]"},
        {"\"hint\": \"120,3\"", "\"hint\": \"-120,3\"", "\"cost\".\"hint\": -120 is outside"},
        {"\"food\": \"200,10\"", "\"food\": \"200,0\"", "a pack holds 1 item at least"},
        {"\"relife\": [50, 100, \"200\"]", "\"relife\": [50, -100]", "\"cost\".\"relife\": -100 is outside"},
        {"\"limit\": 5", "\"limit\": -5", "\"level_video\".\"limit\": -5 is outside"},
        {"\"dailychallenge\": \"3\"", "\"dailychallenge\": -3", "\"system\".\"dailychallenge\""},
    };
    for (const Case& c : cases) {
        std::string text = kUser;
        // find returns the first match, so `from` has to be long enough to hit the intended
        // section: "hint" alone would match under "user" before "cost".
        auto at = text.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        text.replace(at, c.from.size(), c.to);
        UserConfig cfg;
        std::string error;
        EXPECT_FALSE(ConfigManager::Parse(text, cfg, error)) << text;
        EXPECT_NE(error.find(c.says), std::string::npos) << error;
    }
}

TEST(ConfigManager, InitLoadsTheBuiltInFileAndFailsWhenItIsMissing) {
    data_test::DataFixture fixture;
    ASSERT_TRUE(data_test::Run(ConfigManager::Instance().Init()));
    const auto& c = ConfigManager::Instance().UserConfig();
    EXPECT_GT(c.user.coin, 0);
    EXPECT_GE(c.cost.hint.size(), 2u);
    EXPECT_EQ(CommonDefine::maxHungerValue(), c.fish.hungryFull);

    // Dropping the singletons makes the second Init start afresh; the override then hands it an
    // object cut off after its first key.
    engine::SingletonRegistry::ResetAll();
    engine::Resources::SetOverride("Data/User", "{\"user\":");
    engine::LogCapture log;
    EXPECT_FALSE(data_test::Run(ConfigManager::Instance().Init()));
    EXPECT_TRUE(log.Contains("\"Data/User\" is broken")) << log.Text();
}

}  // namespace
