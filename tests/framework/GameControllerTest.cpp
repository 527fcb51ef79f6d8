/*
 * Runs the game controller inside a simulated scene and checks when the pause window opens, what a
 * return from the background does, how blur treats the home panel and how the music loop repeats.
 * Frame time, which drives the idle count, and the calendar clock, which measures time away, are
 * moved separately. The scene starts either in a deal or on the home screen, depending on the
 * number of completed deals.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "effects/PostGaussianBlur.h"
#include "engine/audio/AudioManager.h"
#include "engine/time/CalendarClock.h"
#include "screens/GameUI.h"
#include "tests/framework/ui/UITestScene.h"

using P = UIPanelType;

namespace {

// A scene past its loading screen that records the pause and continue messages in order. With no
// completed deals it starts in a running deal, with one on the home screen.
struct Deal : uitest::Scene {
    GameController& gc = GameController::Instance();
    std::vector<std::string> events;
    explicit Deal(int completeDeals = 0) : Scene(uitest::SceneOptions{.completeDeals = completeDeals}) {
        for (const char* name : {"pause_game", "GameContinue"})
            engine::Messenger::AddListener(name, [this, name] { events.push_back(name); });
        // The loading screen is removed and its completion message sent by hand, so no test has to
        // wait for it.
        engine::GameObject::Destroy(engine::GameObject::Find("LoadingUI"));
        engine::CalendarClock::SetFixed(engine::CalendarClock::TimePoint{std::chrono::seconds(1'700'000'000)}, 0);
        engine::Messenger::Broadcast("LoadingUICompleted");
        h.Frame();
    }
    // The fixed clock is global and would otherwise stay in force for later tests.
    ~Deal() { engine::CalendarClock::UseSystem(); }
    // Only the calendar clock jumps; just two frames pass. A pause that opens afterwards therefore
    // comes from the time away and not from the idle timer.
    void Away(int seconds) {
        h.QueueFocus(false);
        h.Frame();
        engine::CalendarClock::Advance(std::chrono::seconds(seconds));
        h.QueueFocus(true);
        h.Frame();
    }
};

}  // namespace

TEST(GameController, IdleTimerOpensThePauseOnceDuringADeal) {
    Deal d;
    ASSERT_TRUE(d.Active(P::Game));
    ASSERT_TRUE(d.ui().OnlyGameUI());
    d.h.Seconds(179);
    EXPECT_FALSE(d.Active(P::Pause));
    // A touch restarts the count.
    d.h.Tap({540, 1700});
    // 358 seconds have passed by now, so the pause would be open if the touch had not restarted
    // the count.
    d.h.Seconds(179);
    EXPECT_FALSE(d.Active(P::Pause));
    d.h.Seconds(2);
    EXPECT_TRUE(d.Active(P::Pause));
    EXPECT_TRUE(d.gc.IsShowPauseWnd());
    EXPECT_EQ(d.events, std::vector<std::string>{"pause_game"});
    // While it shows the count stands still; after it closes another 180 s are needed.
    d.h.Seconds(200);
    EXPECT_FLOAT_EQ(d.gc.pauseTimer(), 0);
    d.ui().Hide(P::Pause);
    d.h.Seconds(1);
    EXPECT_FALSE(d.gc.IsShowPauseWnd());
    // 171 seconds since the pause closed are still too few; the 15 below make 186 and pass the
    // 180.
    d.h.Seconds(170);
    EXPECT_FALSE(d.Active(P::Pause));
    d.h.Seconds(15);
    EXPECT_TRUE(d.Active(P::Pause));
}

TEST(GameController, IdleTimerAtHomeOpensNothing) {
    Deal home(1);
    ASSERT_EQ(home.gc.sceneState(), eSceneState::main);
    home.h.Seconds(200);
    EXPECT_FALSE(home.Active(P::Pause));
    EXPECT_FALSE(home.gc.IsShowPauseWnd());
    EXPECT_LT(home.gc.pauseTimer(), 30);  // restarted at 180 s
}

TEST(GameController, ComingBackToADealAfterMoreThanAMinuteOpensThePause) {
    struct Case {
        int away;
        bool pause;
    };
    // The two values lie just either side of one minute, and each gets a fresh deal so that no
    // earlier pause interferes.
    for (Case c : {Case{61, true}, Case{59, false}}) {
        SCOPED_TRACE(c.away);
        Deal d;
        d.Away(c.away);
        EXPECT_EQ(d.events, (std::vector<std::string>{"pause_game", "GameContinue"}));
        EXPECT_EQ(d.gc.backTime, 0);
        d.h.Frames(3);
        EXPECT_EQ(d.Active(P::Pause), c.pause);
    }
}

TEST(GameController, ComingBackFromAnInterstitialIsNoPause) {
    Deal d;
    d.gc.IsInterstitial = true;
    d.Away(120);
    d.h.Frames(3);
    // The continue message is left out after an interstitial. The flag is used up by this one
    // return, so the next one counts as an ordinary return.
    EXPECT_EQ(d.events, std::vector<std::string>{"pause_game"});
    EXPECT_FALSE(d.Active(P::Pause));
    EXPECT_FALSE(d.gc.IsInterstitial);
}

TEST(GameController, ComingBackHomeHidesTheBannerASecondLaterUnlessADealStarts) {
    Deal home(1);
    int hideBannerCalls = 0;
    GameController::hooks.hideBanner = [&] { ++hideBannerCalls; };
    int before = hideBannerCalls;
    home.Away(5);
    // 0.9 seconds are still too early; with the 0.2 below the delay of one second is over.
    home.h.Seconds(0.9);
    EXPECT_EQ(hideBannerCalls, before);
    home.h.Seconds(0.2);
    EXPECT_EQ(hideBannerCalls, before + 1);
    // A deal started within the second keeps the banner.
    home.Away(5);
    home.ui().Show(P::Game);
    home.h.Seconds(1.5);
    EXPECT_EQ(hideBannerCalls, before + 1);
    // The hook is static and refers to a local counter, so it must not outlive the test.
    GameController::hooks.hideBanner = nullptr;
}

TEST(GameController, BlurOnTheHomeScreenHidesAndRestoresTheHomePanel) {
    Deal home(1);
    PostGaussianBlur* blur = home.gc.postGaussianBlur();
    ASSERT_NE(blur, nullptr);
    home.gc.ShowGaussianBlur();
    home.h.Seconds(0.5);
    EXPECT_TRUE(blur->enabled());
    EXPECT_FALSE(home.Active(P::Home));
    home.gc.HideGaussianBlur();
    EXPECT_FALSE(blur->enabled());
    EXPECT_TRUE(home.Active(P::Home));
}

TEST(GameController, BlurOffAgainWhileTheHomePanelStillClosesBringsItBack) {
    Deal home(1);
    home.gc.ShowGaussianBlur();
    home.h.Frames(2);  // the home panel is in its close animation
    ASSERT_TRUE(home.Active(P::Home));
    home.gc.HideGaussianBlur();
    // Long enough for the interrupted close animation to have ended, which is when it could still
    // hide the panel.
    home.h.Seconds(1);
    EXPECT_TRUE(home.Active(P::Home)) << "the home panel stayed hidden after a quickly closed blur";
    EXPECT_FALSE(home.gc.postGaussianBlur()->enabled());
}

TEST(GameController, BlurDuringADealLeavesThePanelsAlone) {
    Deal game;
    game.gc.ShowGaussianBlur();
    game.h.Seconds(0.5);
    EXPECT_TRUE(game.gc.postGaussianBlur()->enabled());
    EXPECT_TRUE(game.Active(P::Game));
}

TEST(GameController, MusicLoopRestartsAfterTheClipAndItsPauseAndFollowsTheSavedSwitches) {
    engine::AudioManager& audio = engine::AudioManager::Get();
    audio.Reset();
    audio.SetClipLength("HomeMusic", 100);
    audio.SetClipLength("GameMusic", 30);
    uitest::Scene s;
    GameController& gc = GameController::Instance();
    // The saved settings of a new player: sound on, music off.
    EXPECT_FALSE(audio.soundMuted());
    EXPECT_FALSE(audio.musicEnabled());
    // Switched on by hand, since the saved default would keep the loop silent.
    audio.SetMusicEnabled(true);
    audio.ClearPlayed();
    gc.PlayHomeBgm(0);
    s.h.Seconds(119);
    EXPECT_EQ(audio.musicPlayed().size(), 1u);
    // The clip lasts 100 seconds and the repeat comes only after 119, by 120.1 seconds, so a pause
    // of about 20 seconds lies between two plays.
    s.h.Seconds(1.1);
    EXPECT_EQ(audio.musicPlayed(), (std::vector<std::string>{"HomeMusic", "HomeMusic"}));
    // The game music takes the loop over: no more home music.
    gc.PlayGameBgm(0);
    s.h.Seconds(31);
    const auto played = audio.musicPlayed();
    EXPECT_EQ(played, (std::vector<std::string>{"HomeMusic", "HomeMusic", "GameMusic", "GameMusic"}));
    audio.Reset();
}
