// The profile editor and the leaderboard played by taps: a new player's first opening
// of the leaderboard brings up the editor, which only a valid saved name leaves; the
// settings panel's edit button opens it with a way out that keeps nothing; the
// leaderboard places the player by level and pins their row while it is scrolled out
// of view; each panel is left by its close button and by the back key. The leaderboard
// is opened as the home bar's button does, through the panel manager.
#include "Replay.h"
#include "app/art/GameArt.h"
#include "effects/AddRipper.h"
#include "effects/DistortPostEffect.h"
#include "framework/GameController.h"
#include "engine/art/ArtLibrary.h"
#include "engine/resources/SpriteSheets.h"
#include "data/records/ClientManager.h"
#include "data/tables/DataManager.h"
#include "engine/platform/Device.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/InputField.h"
#include "framework/ui/UIManager.h"
#include "home/HeadPortraitUI.h"
#include "home/HeadporItem.h"
#include "home/LeaderBoardUI.h"
#include "home/RankingItem.h"
#include "home/SelfRankItem.h"
#include "screens/GameUI.h"
#include "screens/PanelButtons.h"

namespace gametest {
namespace {

using GuideState = Assets::Scripts::Guide::Data::GuideState;
using Assets::Scripts::LeaderBoard::LeaderBoardUI;
constexpr const char* kProfileBox = "Content/Center/Box/";
constexpr const char* kBoardClose = "Content/Center/Box/btnClose";

class ProfileAndLeaderboard : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_profile_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The portraits and medals are looked up by name, as the game does.
        SolitaireMarlune::art::RegisterGameArt();
        engine::art::ArtLibrary::InstallSpriteProvider();
    }
    void TearDown() override {
        engine::SpriteSheets::SetProvider(nullptr);
        fs::remove_all(dir_);
    }

    // A player who has won a deal and done the first lessons; the game is started again
    // and shows home. `prepare` changes the saved player before the restart.
    void StartAtHome(GameHarness& g, const std::function<void(ClientManager&)>& prepare = nullptr) {
        g.Start();
        ASSERT_TRUE(g.Until([&] { return g.State()["inited"].get<bool>(); }, 60 * 30));
        ClientManager& client = ClientManager::Instance();
        client.mGameEventData.completeDeals = 1;
        client.SaveGameEventData();
        FinishPropLessons();
        FinishCagedFishLesson();
        client.guideData.feedFish = GuideState::FINISHED;
        client.SaveGuideData();
        if (prepare) {
            prepare(client);
            client.SaveUserData();
        }
        g.Stop(false);
        g.Start();
        WaitForHome(g);
        // A player at the weekly event's level is shown its poster first: the back key
        // closes it, as a player would.
        ASSERT_TRUE(g.Until(
            [&] {
                if (g.PanelActive("ScoreMadnessPoster")) g.Back();
                return Takes(g, "HomeFuncBar", "Content/Top/RightList/BtnOption");
            },
            60 * 20));
    }
    static bool Takes(GameHarness& g, const std::string& panel, const std::string& path) {
        const nlohmann::json b = g.Button(panel, path);
        return !b.is_null() && b["interactable"].get<bool>() && b["reachable"].get<bool>();
    }
    static void OpenBoard(GameHarness& g) {
        UIManager::Instance().Show(UIPanelType::LeaderBoard);
        ASSERT_TRUE(g.Until([&] { return Takes(g, "LeaderBoard", kBoardClose); }, 120)) << g.State()["panels"].dump();
    }
    static void WaitClosed(GameHarness& g, const char* panel) {
        ASSERT_TRUE(g.Until([&] { return !g.PanelActive(panel); }, 120)) << g.State()["activePanels"].dump();
        g.Frames(2);
    }
    static HeadPortraitUI* Editor() {
        return dynamic_cast<HeadPortraitUI*>(UIManager::Instance().GetUI(UIPanelType::HeadPortrait, false));
    }
    static LeaderBoardUI* Board() {
        return dynamic_cast<LeaderBoardUI*>(UIManager::Instance().GetUI(UIPanelType::LeaderBoard, false));
    }
    static std::string Field() { return Editor() && Editor()->input ? Editor()->input->text() : "<none>"; }
    // Types as a player does: the field takes what it accepts.
    static void TypeName(const std::string& text) {
        if (Editor() && Editor()->input) Editor()->input->SetText(text);
    }
    static std::string Text(engine::Text* t) { return t ? t->text : "<none>"; }
    static nlohmann::json SavedUser() {
        return nlohmann::json::parse(engine::PlayerPrefs::GetString("UserData", ""), nullptr, false);
    }
    fs::path dir_;
};

TEST_F(ProfileAndLeaderboard, ANewPlayersFirstLeaderboardBringsUpTheEditorThatOnlyAValidSavedNameLeaves) {
    GameHarness g(dir_);
    StartAtHome(g);
    const std::string firstName = ClientManager::Instance().mUserData.Name;
    ASSERT_TRUE(ClientManager::Instance().mUserData.firstSetHeadPortrait);
    OpenBoard(g);
    LeaderBoardUI* board = Board();
    ASSERT_TRUE(board);
    // A new player is below the whole built-in list: the estimate is pinned at the bottom.
    EXPECT_EQ(board->rankDatas.size(), 30u);
    EXPECT_FALSE(board->isInrank);
    auto* bottom = board->allTimeSelfRankBottom.Get();
    ASSERT_TRUE(bottom);
    EXPECT_TRUE(bottom->Shown());
    EXPECT_FALSE(board->allTimeSelfRankTop->Shown());
    EXPECT_EQ(Text(bottom->selfRankTxt.Get()), "1 K");
    EXPECT_EQ(Text(bottom->selfNameTxt.Get()), firstName);
    EXPECT_EQ(Text(bottom->selfScoreTxt.Get()), "0");

    // Half a second later the editor, with a name from the table and no close button.
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HeadPortrait", std::string(kProfileBox) + "btnConfirm"); }, 90));
    EXPECT_TRUE(g.Button("HeadPortrait", std::string(kProfileBox) + "btnClose").is_null());
    const auto& names = DataManager::Instance().RandomUserNameList();
    EXPECT_NE(std::find(names.begin(), names.end(), Field()), names.end()) << Field();
    EXPECT_EQ(HeadporItem::selectedIndex, 0) << "the new player's portrait is not selected";

    // Refused names keep the editor open and save nothing.
    struct Refused {
        const char* typed;
        const char* fieldAfter;
    };
    for (const Refused& r :
         {Refused{"xxidiotxx", "xxidiotxx"}, Refused{"   ", ""}, Refused{"s-t-u-p-i-d", "s-t-u-p-i-d"}}) {
        TypeName(r.typed);
        ASSERT_TRUE(g.Press("HeadPortrait", std::string(kProfileBox) + "btnConfirm")) << r.typed;
        g.Frames(30);
        EXPECT_TRUE(g.PanelActive("HeadPortrait")) << r.typed;
        EXPECT_EQ(Field(), r.fieldAfter);
        EXPECT_EQ(ClientManager::Instance().mUserData.Name, firstName);
    }
    // An emoji does not get into the field.
    TypeName("Sea Star\xF0\x9F\x90\xA0");
    EXPECT_EQ(Field(), "Sea Star");
    ASSERT_TRUE(g.Press("HeadPortrait", std::string(kProfileBox) + "btnConfirm"));
    WaitClosed(g, "HeadPortrait");
    EXPECT_TRUE(g.PanelActive("LeaderBoard"));
    EXPECT_EQ(SavedUser()["Name"], "SeaStar");
    EXPECT_EQ(SavedUser()["firstSetHeadPortrait"], false);
    EXPECT_EQ(SavedUser()["HeadPortraitName"], "img_headpor_01");
    EXPECT_EQ(Text(bottom->selfNameTxt.Get()), "SeaStar") << "the pinned row kept the old name";

    // The close button leaves for home; a second opening brings no editor; the back key leaves too.
    ASSERT_TRUE(g.Press("LeaderBoard", kBoardClose));
    WaitClosed(g, "LeaderBoard");
    EXPECT_TRUE(g.PanelActive("Home"));
    EXPECT_TRUE(g.PanelActive("HomeFuncBar"));
    OpenBoard(g);
    g.Frames(60);
    EXPECT_FALSE(g.PanelActive("HeadPortrait"));
    EXPECT_EQ(Text(Board()->allTimeSelfRankBottom->selfNameTxt.Get()), "SeaStar");
    g.Back();
    WaitClosed(g, "LeaderBoard");
    EXPECT_TRUE(g.PanelActive("Home"));
}

TEST_F(ProfileAndLeaderboard, TheSettingsEditButtonOpensTheEditorWhoseWayOutKeepsNothingAndWhoseSaveLasts) {
    GameHarness g(dir_);
    StartAtHome(g, [](ClientManager& client) {
        client.mUserData.firstSetHeadPortrait = false;
        client.mUserData.Name = "Gill";
    });
    const std::string edit = "Content/Center/Box/Profile/btnEditNameOrHead";
    ASSERT_TRUE(g.Press("HomeFuncBar", "Content/Top/RightList/BtnOption"));
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Setting", edit); }, 120)) << g.State()["panels"].dump();
    ASSERT_TRUE(g.Press("Setting", edit));
    const std::string box = kProfileBox;
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HeadPortrait", box + "btnClose"); }, 120));
    EXPECT_FALSE(g.PanelActive("Setting"));
    EXPECT_EQ(Field(), "Gill");
    EXPECT_EQ(HeadporItem::selectedIndex, 0);

    // Another tile takes the marker; the random button draws a new name each press.
    const std::string grid = box + "Scroll View/Content/";
    ASSERT_TRUE(g.Press("HeadPortrait", grid + "Item5"));
    g.Frames(20);
    EXPECT_EQ(HeadporItem::selectedIndex, 5);
    auto marker = [&](int i) {
        engine::Transform* t = Editor()->transform()->Find(grid + "Item" + std::to_string(i) + "/selected");
        return t && t->gameObject()->activeSelf();
    };
    EXPECT_TRUE(marker(5));
    EXPECT_FALSE(marker(0));
    std::string shown = Field();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(g.Until([&] { return g.Press("HeadPortrait", box + "InputBox/InputField/btnRandom"); }, 60));
        g.Frames(2);
        EXPECT_NE(Field(), shown) << "the same name twice";
        shown = Field();
    }

    // The back key leaves, keeps nothing and brings the settings back.
    g.Back();
    WaitClosed(g, "HeadPortrait");
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Setting", edit); }, 120)) << "the settings did not come back";
    EXPECT_EQ(ClientManager::Instance().mUserData.Name, "Gill");
    EXPECT_EQ(ClientManager::Instance().mUserData.HeadPortraitName, "img_headpor_01");

    // Opened again it starts from the saved values; a save keeps name and portrait.
    ASSERT_TRUE(g.Press("Setting", edit));
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HeadPortrait", box + "btnClose"); }, 120));
    EXPECT_EQ(Field(), "Gill");
    EXPECT_EQ(HeadporItem::selectedIndex, 0);
    ASSERT_TRUE(g.Press("HeadPortrait", grid + "Item3"));
    TypeName("Marlin");
    ASSERT_TRUE(g.Press("HeadPortrait", box + "btnConfirm"));
    WaitClosed(g, "HeadPortrait");
    ASSERT_TRUE(g.Until([&] { return Takes(g, "Setting", edit); }, 120));
    auto* settings = UIManager::Instance().GetUI(UIPanelType::Setting, false);
    ASSERT_TRUE(settings);
    EXPECT_EQ(Text(PanelButtons::TextAt(settings->transform(), "Content/Center/Box/Profile/Name")), "Marlin");

    // The close button of the editor leaves too; after a restart the saved profile stays.
    ASSERT_TRUE(g.Press("Setting", edit));
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HeadPortrait", box + "btnClose"); }, 120));
    ASSERT_TRUE(g.Press("HeadPortrait", box + "btnClose"));
    WaitClosed(g, "HeadPortrait");
    g.Stop(false);
    g.Start();
    WaitForHome(g);
    EXPECT_EQ(ClientManager::Instance().mUserData.Name, "Marlin");
    EXPECT_EQ(ClientManager::Instance().mUserData.HeadPortraitName, "img_headpor_04");
}

TEST_F(ProfileAndLeaderboard, APlayerInsideTheListTakesTheirPlaceAndTheirRowIsPinnedWhileOutOfView) {
    GameHarness g(dir_);
    StartAtHome(g, [](ClientManager& client) {
        client.mUserData.firstSetHeadPortrait = false;
        client.mUserData.Name = "Marlin";
        client.mUserData.levelID = 701;  // level 700 reached
    });
    OpenBoard(g);
    LeaderBoardUI* board = Board();
    ASSERT_TRUE(board);
    ASSERT_TRUE(board->isInrank);
    // 728 and 688 in the built-in list: the player takes the 688 slot, rank 15; the list keeps its length.
    ASSERT_EQ(board->rankDatas.size(), 30u);
    EXPECT_EQ(board->selfIndex, 14);
    EXPECT_EQ(board->rankDatas[14].name, "Marlin");
    EXPECT_EQ(board->rankDatas[14].level, 700);
    EXPECT_EQ(board->rankDatas[15].level, 688);
    EXPECT_NE(board->rankDatas.back().name, "Skipper") << "the list's last row stayed";
    ASSERT_EQ(board->rankItems.size(), 32u);
    ASSERT_TRUE(board->selfItemInRank);
    EXPECT_TRUE(board->selfItemInRank->ShowsSelf());
    EXPECT_EQ(Text(board->selfItemInRank->selfObj.rankTxt.Get()), "15");
    EXPECT_FALSE(board->rankItems[0]->ShowsSelf());
    EXPECT_EQ(Text(board->allTimeSelfRankBottom->selfRankTxt.Get()), "15");

    // Scrolled: the row is pinned at the bottom while below the view, at the top while above it.
    struct Scroll {
        float y;
        bool top, bottom;
    };
    engine::RectTransform* content = board->content.Get();
    ASSERT_TRUE(content);
    for (const Scroll& s : {Scroll{0, false, true}, Scroll{1500, false, false}, Scroll{2300, true, false}}) {
        content->SetAnchoredPosition({0, s.y});
        g.Frames(3);
        EXPECT_EQ(board->allTimeSelfRankTop->Shown(), s.top) << "scrolled to " << s.y;
        EXPECT_EQ(board->allTimeSelfRankBottom->Shown(), s.bottom) << "scrolled to " << s.y;
    }
    ASSERT_TRUE(g.Press("LeaderBoard", kBoardClose));
    WaitClosed(g, "LeaderBoard");
    EXPECT_TRUE(board->rankItems.empty()) << "the rows outlived the hide";
}

TEST_F(ProfileAndLeaderboard, TheFirstCloseOfTheRulesWindowFliesIntoTheHelpButtonAndLaterClosesDoNot) {
    GameHarness g(dir_);
    g.SetClosesFirstDealRules(false);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HowToPlay", "Content/btnClose"); }, 60 * 30));
    auto* rules = dynamic_cast<HowToPlayUI*>(UIManager::Instance().GetUI(UIPanelType::HowToPlay, false));
    ASSERT_TRUE(rules);
    engine::Transform* box = rules->transform()->Find("Content");
    ASSERT_TRUE(box);
    const engine::Vector3 home = box->position();
    engine::Transform* help = UIManager::Instance().gameUI->GetHelperButton();
    ASSERT_TRUE(help);
    ASSERT_TRUE(g.Press("HowToPlay", "Content/btnClose"));
    g.Frames(10);
    ASSERT_TRUE(g.PanelActive("HowToPlay"));
    EXPECT_TRUE(rules->showHelperButton);
    EXPECT_FALSE(help->gameObject()->activeSelf()) << "the help button shows while the box flies into it";
    EXPECT_LT(box->localScale().x, 1.0f);
    const float before = engine::Vector3::Distance(box->position(), help->position());
    g.Frames(15);
    EXPECT_LT(engine::Vector3::Distance(box->position(), help->position()), before) << "the box does not fly";
    WaitClosed(g, "HowToPlay");
    EXPECT_TRUE(help->gameObject()->activeSelf());
    EXPECT_FALSE(rules->showHelperButton);
    EXPECT_LT(engine::Vector3::Distance(box->position(), home), 0.01f);
    EXPECT_FLOAT_EQ(box->localScale().x, 1.0f);
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 120));

    // Opened again from the help button it closes in place.
    ASSERT_TRUE(g.Until([&] { return g.Press("Game", "Content/Top/Helper/Button"); }, 60));
    ASSERT_TRUE(g.Until([&] { return Takes(g, "HowToPlay", "Content/btnClose"); }, 120));
    g.Back();
    g.Frames(5);
    EXPECT_FALSE(rules->showHelperButton);
    EXPECT_TRUE(help->gameObject()->activeSelf() || !g.PanelActive("HowToPlay"));
    WaitClosed(g, "HowToPlay");
    EXPECT_LT(engine::Vector3::Distance(box->position(), home), 0.01f);
}

}  // namespace
}  // namespace gametest

namespace gametest {
namespace {

// The home overlay's show turns the water's distortion on; a press on the interface's
// touch mask (up while a sequence holds the screen) ripples the water.
TEST_F(ProfileAndLeaderboard, HomeTurnsTheWaterDistortionOnAndAPressOnTheTouchMaskRipples) {
    GameHarness g(dir_);
    StartAtHome(g, [](ClientManager& client) { client.mUserData.firstSetHeadPortrait = false; });
    engine::GameObject* camera = engine::GameObject::Find("Main Camera");
    ASSERT_TRUE(camera);
    auto* distort = camera->GetComponent<DistortPostEffect>();
    ASSERT_TRUE(distort);
    EXPECT_TRUE(distort->enabled()) << "the home overlay left the distortion off";
    EXPECT_EQ(distort, GameController::Instance().distortPostEffect.Get());

    auto running = [&] {
        int n = 0;
        for (auto* r : camera->GetComponents<RipperDragPostEffect>()) n += r->enabled() ? 1 : 0;
        return n;
    };
    const int before = running();
    Helper::ShowTouchMask(2, true);
    g.Frames(2);
    g.Tap({800, 900});
    EXPECT_EQ(running(), before + 1) << "a press on the touch mask made no ripple";
    g.Frames(60);
    EXPECT_EQ(running(), before) << "the ripple outlived its 0.75 s";
}

}  // namespace
}  // namespace gametest
