// Fish talk in the whole game, headless: a returning player with ten fish at home
// for ten simulated minutes hears an idle line every 30 to 60 s while the home screen
// is shown (besides the line a fish says on waking from a nap), sees none while a panel
// covers it or a deal is played (the deal does not count toward the next line), and the
// bubbles of all those lines are a handful of objects used again, not one per line.
#include <algorithm>
#include <set>

#include "GameHarness.h"
#include "data/CommonDefine.h"
#include "Replay.h"
#include "aquarium/BehaviorManager.h"
#include "aquarium/FishBase.h"
#include "aquarium/TalkManager.h"
#include "data/records/ClientManager.h"
#include "effects/ChatItem.h"
#include "engine/core/World.h"
#include "engine/time/Time.h"
#include "framework/GameController.h"
#include "framework/ui/UIManager.h"

namespace gametest {
namespace {

class FishTalk : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() / ("marlune_fishtalk_" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
    }
    void TearDown() override { fs::remove_all(dir_); }
    fs::path dir_;
};

// The bubbles shown over fish now.
std::set<const ChatItem*> ShownBubbles() {
    std::set<const ChatItem*> shown;
    if (FishBase::fishDict)
        for (const auto& [uid, fish] : *FishBase::fishDict)
            if (fish && fish->GetIsChatFrameActive()) shown.insert(fish->chatFrame());
    return shown;
}
// Every bubble object there is: shown, hidden or parked for reuse.
int BubbleObjects() {
    int n = 0;
    for (auto& root : engine::World::Get().roots())
        n += static_cast<int>(root->GetComponentsInChildren<ChatItem>(true).size());
    return n;
}

enum class Phase { home, covered, deal };

// What a stretch of play saw: when the idle timer fired and when a new bubble appeared
// (the lines of fish just woken from a nap apart: those are not the timer's).
struct Watch {
    std::vector<double> fires, lines, ownLines;
    size_t peakShown = 0;
};

TEST_F(FishTalk, TenMinutesAtHomeWithTenFishTalkAtTheIdleIntervalsOnlyOnTheHomeScreen) {
    GameHarness g(dir_);
    // A player who has won a deal and owns ten fish comes back to the home screen.
    g.Start();
    ASSERT_TRUE(g.Until([&] { return g.Playing(); }, 60 * 30));
    ClientManager& first = ClientManager::Instance();
    first.mGameEventData.completeDeals = 1;
    first.SaveGameEventData();
    for (int id = 1; id <= 10; ++id) (void)first.AddFish(id);
    // Full fish: no hunger talk, only the idle lines this test times.
    for (auto& [uid, fish] : first.mFishDataDict) fish.hunger = CommonDefine::maxHungerValue();
    first.SaveFishData();
    g.Stop(false);
    g.SetFramesPerSecond(20);  // ten minutes in big steps: the talk needs no finer clock
    g.Start();
    WaitForHome(g);
    ASSERT_EQ(g.State()["tank"]["fish"].size(), 10u);
    TalkManager& talk = TalkManager::Instance();
    const double homeAt = engine::Time::time();

    std::set<const ChatItem*> shownBefore;
    // The director's naps: a fish that naps says a line when it wakes, FishSleepTime later.
    BehaviorManager& director = BehaviorManager::Instance();
    std::vector<double> naps;
    auto play = [&](double seconds, Phase phase) {
        Watch w;
        const double end = engine::Time::time() + seconds;
        while (engine::Time::time() < end - 1e-6) {
            const float counted = talk._dailyTalkTimer;
            const float napCounted = director._sleepOrThinkTimer;
            g.Frames(1);
            const double now = engine::Time::time();
            if (talk._dailyTalkTimer < counted) w.fires.push_back(now);
            if (director._sleepOrThinkTimer < napCounted) naps.push_back(now);
            const auto shown = ShownBubbles();
            for (const ChatItem* c : shown) {
                if (shownBefore.count(c)) continue;
                // A wake-up line shows as the nap ends (or once its speaker has swum up).
                const bool woke = std::any_of(naps.begin(), naps.end(), [now](double n) {
                    return now >= n + FishDefine::FishSleepTime - 0.2 && now <= n + FishDefine::FishSleepTime + 5;
                });
                (woke ? w.ownLines : w.lines).push_back(now);
            }
            w.peakShown = std::max(w.peakShown, shown.size());
            shownBefore = shown;
            if (phase != Phase::home) {
                EXPECT_TRUE(shown.empty()) << "a bubble shows over a covered home screen or a deal";
            }
        }
        return w;
    };
    // Each line but a fish's own comes from a firing of the idle timer, and the timer
    // fires every 30 to 60 s.
    auto idleIntervals = [](const Watch& w, double from) {
        double last = from;
        for (double t : w.fires) {
            EXPECT_GE(t - last, 30 - 0.06) << "fired at " << t;
            EXPECT_LE(t - last, 60 + 0.11) << "fired at " << t;
            last = t;
        }
        // A line in passing shows at the firing; a face-to-face one once its fish has swum up.
        for (double t : w.lines) {
            bool onFire = false;
            for (double f : w.fires) onFire = onFire || (t >= f - 0.01 && t <= f + 5);
            EXPECT_TRUE(onFire) << "a line at " << t << " without a firing";
        }
    };

    const Watch home = play(300, Phase::home);
    ASSERT_GE(home.fires.size(), 5u);
    idleIntervals(home, homeAt);
    EXPECT_GE(home.lines.size(), home.fires.size() - 1) << "ten fish leave few firings without a speaker";
    EXPECT_GE(home.lines.front() - homeAt, 30 - 0.06);

    // A panel over the home screen (opened and closed here as the home bar and the panel's
    // own close will, which have no buttons for it yet): the timer runs on, but each
    // line's bubble is hidden at once.
    UIManager::Instance().Show(UIPanelType::HowToPlay);
    g.Frames(1);
    ASSERT_FALSE(UIManager::Instance().onlyHomeUI);
    const Watch covered = play(90, Phase::covered);
    EXPECT_GE(covered.fires.size(), 1u);
    EXPECT_TRUE(covered.lines.empty());
    UIManager::Instance().Hide(UIPanelType::HowToPlay);
    ASSERT_TRUE(g.Until([&] { return UIManager::Instance().onlyHomeUI; }, 100));
    const Watch again = play(120, Phase::home);
    EXPECT_GE(again.lines.size(), 1u);

    // A deal: no line, and the time spent there does not count toward the next one.
    StartFromHome(g);
    const float counted = talk._dailyTalkTimer;
    const Watch deal = play(90, Phase::deal);
    EXPECT_TRUE(deal.fires.empty());
    EXPECT_EQ(talk._dailyTalkTimer, counted);

    // Twenty-odd lines were shown by as many bubble objects as were ever up at once.
    const size_t peak = std::max(home.peakShown, again.peakShown);
    EXPECT_GE(peak, 1u);
    EXPECT_LE(BubbleObjects(), static_cast<int>(peak));
}

}  // namespace
}  // namespace gametest
