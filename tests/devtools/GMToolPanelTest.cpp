// The cheat panel's template and view: its button, every command's field, and a typed
// command pressed on the panel that reaches the saved record and the panel's texts.
#include <gtest/gtest.h>

#include "app/FirstScene.h"
#include "data/records/ClientManager.h"
#include "devtools/GMToolCheats.h"
#include "devtools/GMToolPanel.h"
#include "engine/core/World.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Graphic.h"
#include "tests/data/DataTestSupport.h"

namespace {

// TearDown clears the world while the panel member still exists, because GoogleTest destroys the
// fixture only after TearDown.
class GMToolPanelTest : public ::testing::Test, public data_test::DataFixture {
protected:
    // A failed ASSERT leaves SetUp at once and GoogleTest then skips the test body, so no test
    // runs on a half-built panel.
    void SetUp() override {
        RegisterUIComponents();
        ASSERT_TRUE(LoadConfig());
        ASSERT_TRUE(ClientManager::Instance().Init());
        ASSERT_TRUE(panel.Create(nullptr, true));
    }
    void TearDown() override { engine::World::Get().Clear(); }
    engine::Transform* At(const std::string& path) { return panel.Root()->transform()->Find(path); }
    // Null means either that the path is absent or that the object lacks the component, so one
    // null check covers both.
    template <typename T>
    T* Get(const std::string& path) {
        engine::Transform* t = At(path);
        return t ? t->gameObject()->GetComponent<T>() : nullptr;
    }
    GMToolPanel panel;
};

TEST_F(GMToolPanelTest, TheButtonOpensThePanelWhoseCommandsAllHaveFieldsAndCloseCloses) {
    ASSERT_NE(At("BtnGM"), nullptr);
    EXPECT_TRUE(At("BtnGM")->gameObject()->activeSelf());
    EXPECT_FALSE(panel.IsOpen());
    // The names come from the command list itself, so a command added there is checked here
    // without an edit; the plain buttons below are listed by hand.
    for (const std::string& name : devtools::CommandNames()) {
        EXPECT_NE(Get<engine::Button>("Panel/" + name), nullptr) << name;
        EXPECT_NE(Get<engine::InputField>("Panel/" + name + "/InputField"), nullptr) << name;
    }
    for (const char* name : {"btnClose", "btnScene", "btnDailyChallenge", "btnSkipGuide", "btnOut", "btnFishBox",
                             "btnClear", "btnFeed", "btnIn", "btnPutCoin", "btnAD"})
        EXPECT_NE(Get<engine::Button>(std::string("Panel/") + name), nullptr) << name;
    ASSERT_NE(Get<engine::Text>("Panel/VersionLabel"), nullptr);
    EXPECT_EQ(Get<engine::Text>("Panel/VersionLabel")->text, "CodeVersion: 38");

    Get<engine::Button>("BtnGM")->onClick.Invoke();
    EXPECT_TRUE(panel.IsOpen());
    Get<engine::Button>("Panel/btnClose")->onClick.Invoke();
    EXPECT_FALSE(panel.IsOpen());
}

TEST_F(GMToolPanelTest, ATypedCommandIsSavedAndShownAndABadOneChangesNothing) {
    panel.Show();
    // Read before the command, so the check below holds for whatever balance the fixture starts
    // with.
    const double coins = ClientManager::Instance().mUserData.Coin;
    auto* field = Get<engine::InputField>("Panel/AddCoin/InputField");
    ASSERT_NE(field, nullptr);
    field->SetText("75");
    Get<engine::Button>("Panel/AddCoin")->onClick.Invoke();
    EXPECT_EQ(ClientManager::Instance().mUserData.Coin, coins + 75);
    // The quotes belong to the search, so a longer name that only contains Coin does not match.
    EXPECT_NE(engine::PlayerPrefs::GetString("UserData", "").find("\"Coin\""), std::string::npos);
    // The panel steps aside for the coins' flight; opened again, it shows the new balance.
    EXPECT_FALSE(panel.IsOpen());
    panel.Show();
    // The label may hold other text around the number, hence a search and not an equality; the
    // cast drops any fraction of a coin.
    EXPECT_NE(Get<engine::Text>("Panel/txtCoin")->text.find(std::to_string(static_cast<int>(coins + 75))),
              std::string::npos);

    const std::string saved = engine::PlayerPrefs::GetString("UserData", "");
    // The text starts with a valid number: a parser that stopped at the first bad character would
    // add 7 and change the saved string, which is compared whole.
    field->SetText("7 coins");
    Get<engine::Button>("Panel/AddCoin")->onClick.Invoke();
    EXPECT_EQ(engine::PlayerPrefs::GetString("UserData", ""), saved);
}

// Runs without the fixture, so it loads no config or client record itself and has to clear the
// world by hand.
TEST(GMToolPanelWithoutFlag, TheButtonIsHiddenButThePanelIsBuilt) {
    engine::Log::SetStderr(false);
    RegisterUIComponents();
    GMToolPanel panel;
    ASSERT_TRUE(panel.Create(nullptr, false));
    EXPECT_FALSE(panel.Root()->transform()->Find("BtnGM")->gameObject()->activeSelf());
    EXPECT_NE(panel.Root()->transform()->Find("Panel/AddStar/InputField"), nullptr);
    engine::World::Get().Clear();
    engine::Log::SetStderr(true);
}

}  // namespace
