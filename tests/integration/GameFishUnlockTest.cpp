// The first deal's cage on the game screen, played headless through taps: a new player's
// first deal shows the big cage with its fish in the middle of the tank while the table
// is dealt and takes taps, then the cage shrinks into the corner and the home cage takes
// its place; the first win brings the cage back in its corner pose, the key flies into
// its lock with the cage on show, the cage opens and the fish swims out, and home
// follows. The next deal, and a resumed first deal, show no cage.
#include <filesystem>
#include <utility>

#include "Replay.h"
#include "app/art/GameArt.h"
#include "collection/GameFishUnlock.h"
#include "collection/UnlockFishController.h"
#include "data/records/ClientManager.h"
#include "framework/ui/UIManager.h"

namespace gametest {
namespace {

class GameCage : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_gamecage_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        // The fish models come from the game's art, as in the game binary.
        SolitaireMarlune::art::RegisterGameArt();
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

using Stage = GameFishUnlock::Stage;

float Distance(engine::Vector3 a, engine::Vector3 b) { return engine::Vector3::Distance(a, b); }

// An active object named `name` anywhere under `root`.
bool HoldsActive(engine::Transform* root, const std::string& name) {
    if (!root || !root->gameObject()->activeInHierarchy()) return false;
    if (root->gameObject()->name() == name) return true;
    for (int i = 0; i < root->childCount(); ++i)
        if (HoldsActive(root->GetChild(i), name)) return true;
    return false;
}

// The game screen's full-screen mask, shown (true) or not.
bool GameMaskShown() {
    UIBase* game = UIManager::Instance().GetUI(UIPanelType::Game, false);
    engine::Transform* mask = game ? game->transform()->Find("SaveFishMask") : nullptr;
    return mask && mask->gameObject()->activeInHierarchy();
}

TEST_F(GameCage, TheFirstDealShowsTheCageAndTheWinFliesTheKeyIntoItsLockThenHome) {
    GameHarness g(dir_);
    g.Start();
    GameFishUnlock* cage = nullptr;
    ASSERT_TRUE(g.Until(
        [&] {
            cage = GameFishUnlock::Current();
            return cage && cage->stage() == Stage::Intro;
        },
        60 * 30))
        << "no intro in the first deal";
    EXPECT_TRUE(cage->gameObject()->activeInHierarchy());
    ASSERT_TRUE(cage->FishModel()) << "the cage holds no fish";
    EXPECT_GT(cage->transform()->localScale().x, cage->CornerScale()) << "the intro's cage is the big one";
    UnlockFishController* home = UnlockFishController::Current();
    ASSERT_TRUE(home);
    EXPECT_FALSE(home->gameObject()->activeInHierarchy()) << "two cages on show";

    // The table is dealt and takes taps while the cage speaks.
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    EXPECT_EQ(cage->stage(), Stage::Intro);
    EXPECT_TRUE(g.Until([] { return DrawsText(GameFishUnlock::HelpLine()); }, 60 * 5)) << "no help bubble";

    // The hand-off: the screen darkens while the cage shrinks into the corner, the cage is
    // put away with the home cage in its place, and the screen clears.
    ASSERT_TRUE(g.Until([] { return GameMaskShown(); }, 60 * 10)) << "the screen never darkened";
    EXPECT_EQ(cage->stage(), Stage::Intro);
    ASSERT_TRUE(g.Until([&] { return cage->stage() == Stage::Corner; }, 60 * 3));
    EXPECT_TRUE(g.Until([] { return !GameMaskShown(); }, 60)) << "the screen stayed dark";
    EXPECT_FALSE(cage->gameObject()->activeSelf());
    EXPECT_LT(Distance(cage->transform()->position(), cage->CornerPosition()), 1e-3f);
    EXPECT_TRUE(g.Until([&] { return home->gameObject()->activeInHierarchy() && home->FishModel(); }, 60));
    EXPECT_LT(Distance(home->transform()->position(), cage->CornerPosition()), 1e-3f)
        << "the home cage stands elsewhere";

    // The win: the key flight starts with the cage on show again, in its corner pose.
    FinishCagedFishLesson();
    WinDealInPlay(g);
    ASSERT_TRUE(g.Until([&] { return cage->stage() == Stage::KeyFlight; }, 60 * 20)) << "no key flight";
    EXPECT_TRUE(cage->gameObject()->activeInHierarchy()) << "the cage is not on show for its key";
    EXPECT_LT(Distance(cage->transform()->position(), cage->CornerPosition()), 1e-3f);
    ASSERT_TRUE(cage->Key());
    EXPECT_TRUE(cage->Key()->gameObject()->activeInHierarchy());
    engine::Transform* holder = cage->Key()->parent();
    EXPECT_TRUE(g.Until([&] { return HoldsActive(holder, "effects_keycompose"); }, 10)) << "the key appears plainly";

    // Every frame of the flight the cage stays on show (the game screen hides meanwhile),
    // and the key ends in the lock.
    engine::Vector3 lastKey = cage->Key()->position();
    bool cageAlwaysShown = true;
    for (int i = 0; i < 60 * 10 && cage->stage() == Stage::KeyFlight; ++i) {
        cageAlwaysShown = cageAlwaysShown && cage->gameObject()->activeInHierarchy();
        if (cage->Key()->gameObject()->activeSelf()) lastKey = cage->Key()->position();
        g.Frames(1);
    }
    EXPECT_TRUE(cageAlwaysShown);
    ASSERT_EQ(cage->stage(), Stage::Release);
    EXPECT_TRUE(HoldsActive(holder, "effects_keyopengx")) << "the lock opened without its flash";
    EXPECT_LT(Distance(lastKey, cage->Lock()->position()), 0.05f) << "the key missed the lock";

    // The fish swims out of the open cage, which then goes; home follows.
    const engine::Vector3 inCage = cage->FishRoot()->position();
    g.Frames(60);
    EXPECT_TRUE(cage->gameObject()->activeInHierarchy());
    EXPECT_GT(Distance(cage->FishRoot()->position(), inCage), 0.2f) << "the fish stayed in the cage";
    ASSERT_TRUE(g.Until([&] { return cage->stage() == Stage::Hidden; }, 60 * 10));
    EXPECT_FALSE(cage->gameObject()->activeSelf());
    LeaveResultForHome(g);
    // The fish is freed for real at home: it waits in the home cage with the won key.
    EXPECT_TRUE(g.Until([&] { return home->gameObject()->activeInHierarchy() && home->FishModel(); }, 60 * 5));
    EXPECT_EQ(ClientManager::Instance().unlockFishData.keyNum, 1);

    // The next deal, from home, is dealt without the cage.
    StartFromHome(g);
    g.Frames(60);
    EXPECT_EQ(cage->stage(), Stage::Hidden) << "the cage came back after the first win";
    EXPECT_FALSE(cage->gameObject()->activeSelf());
}

TEST_F(GameCage, AResumedFirstDealShowsNoCage) {
    {
        GameHarness first(dir_);
        first.Start();
        ASSERT_TRUE(first.Until([&] { return first.Playing(); }, 60 * 30));
        // A move, so that the deal is saved and resumed on the next start.
        TablePlayer r(first);
        r.Play(1);
        first.Stop(false);
    }
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    ASSERT_TRUE(g.Ctrl().GetGameIsOld()) << "the deal was not resumed";
    GameFishUnlock* cage = GameFishUnlock::Current();
    ASSERT_TRUE(cage);
    g.Frames(60);
    EXPECT_EQ(cage->stage(), Stage::Hidden);
    EXPECT_FALSE(cage->gameObject()->activeSelf());
    // The home cage holds the fish instead.
    UnlockFishController* home = UnlockFishController::Current();
    EXPECT_TRUE(home && home->gameObject()->activeInHierarchy());
}

}  // namespace
}  // namespace gametest
