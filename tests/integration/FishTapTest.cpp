// Fish taps in the whole game, headless: the player taps the fish where the state
// snapshot shows it; each accepted tap starts a reaction that is reported as a
// "fish_tap" event, and the tenth counted tap is let go.
#include "GameHarness.h"
#include "Replay.h"
#include "app/art/GameArt.h"
#include "aquarium/FishBase.h"
#include "data/records/ClientManager.h"
#include "tests/support/AnalyticsRecorder.h"

namespace gametest {
namespace {

class FishTap : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_fishtap_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

TEST_F(FishTap, TappingAFishWhereTheSnapshotShowsItMakesItReactAndTheTenthTapIsLetGo) {
    GameHarness g(dir_);
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    ClientManager& first = ClientManager::Instance();
    first.mGameEventData.completeDeals = 1;
    first.SaveGameEventData();
    (void)first.AddFish(2);
    g.Stop(false);
    // The fish's models (and the colliders a touch finds) come from the game's art, as in the game binary.
    SolitaireMarlune::art::RegisterGameArt();
    g.Start();
    WaitForHome(g);
    testsupport::AnalyticsRecorder recorder;
    const auto taps = [&] {
        int n = 0;
        for (const auto& r : recorder.Of(AnalyticsChannel::Main, "event"))
            if (r.name == "fish_tap") {
                EXPECT_EQ(r.properties["fish_id"], "2");
                ++n;
            }
        return n;
    };
    FishBase* fish = FishBase::fishDict->begin()->second;
    // The fish is swimming in front, on the screen and free for a tap.
    const auto ready = [&] {
        if (fish->State() != eFishState::wander || !fish->fishTouchFlag().mIsCanTouch) return false;
        const nlohmann::json f = g.State()["tank"]["fish"][0];
        const auto& r = f["rect"];
        const float cx = r[0].get<float>() + r[2].get<float>() / 2, cy = r[1].get<float>() + r[3].get<float>() / 2;
        return r[2].get<int>() > 20 && cx > 100 && cx < 1500 && cy > 300 && cy < 1700;
    };
    for (int n = 1; n <= 11; ++n) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(g.Until(ready, 60 * 20)) << g.State()["tank"].dump();
        const int before = taps();
        const auto at = GameHarness::Centre(g.State()["tank"]["fish"][0]["rect"]);
        g.Tap(at);
        EXPECT_EQ(taps(), before + (n == 10 ? 0 : 1))
            << (n == 10 ? "the tenth tap reacted" : "the tap did not reach the fish");
    }
}

}  // namespace
}  // namespace gametest
