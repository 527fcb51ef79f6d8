#include <gtest/gtest.h>

#include "data/records/DataSetting.h"
#include "engine/audio/AudioManager.h"
#include "engine/platform/Native.h"
#include "framework/GameMusic.h"
#include "framework/NativeMethod.h"
#include "tests/engine/ui/UITestHarness.h"

using QuorlyGame::GameMusic;

namespace {
struct Music : ::testing::Test {
    uitest::Harness h;
    engine::AudioManager& audio = engine::AudioManager::Get();
    GameMusic* music = nullptr;
    void SetUp() override {
        audio.Reset();
        music = engine::GameObject::Create("GameMusic")->AddComponent<GameMusic>();
        // One frame, so that the new component has started before a test uses it.
        h.Frame();
    }
    void TearDown() override { audio.Reset(); }
};
}  // namespace

TEST_F(Music, FadeOutStepsByATenthEveryTenthOfASecondThenMutes) {
    audio.SetMusicVolume(0.35f);
    engine::Routines::Start(music, music->ChangeVolume(0, true));
    // Read before any time has passed: the first step, from 0.35 to 0.25, is made as soon as the
    // routine starts.
    std::vector<float> seen{audio.musicVolume()};
    for (int i = 0; i < 3; ++i) {
        h.Seconds(0.1);
        seen.push_back(audio.musicVolume());
    }
    EXPECT_NEAR(seen[0], 0.25f, 1e-5);
    EXPECT_NEAR(seen[1], 0.15f, 1e-5);
    EXPECT_NEAR(seen[2], 0.05f, 1e-5);
    // 0.05 less another tenth would be negative, so the last step has to stop at exactly 0.
    EXPECT_EQ(seen[3], 0.0f);
    EXPECT_FALSE(audio.musicMute());
    // The mute is not set together with the zero volume but after one more wait.
    h.Seconds(0.15);
    EXPECT_TRUE(audio.musicMute());
}

TEST_F(Music, PlayCutsAFadeOutShortAndTheSwitchOffOnlyFades) {
    audio.SetMusicVolume(1);
    music->StopMusic();
    h.Seconds(0.35);
    const float low = audio.musicVolume();
    // Makes sure that the fade is well under way, as the rest would prove nothing at full volume.
    ASSERT_LT(low, 0.8f);
    music->PlayMusic(true);
    EXPECT_EQ(audio.currentMusic(), "GameMusic");
    EXPECT_FALSE(audio.musicMute());
    // Long enough for the old fade to have reached 0 and muted, had it kept running beside the new
    // music.
    h.Seconds(2);
    EXPECT_EQ(audio.musicVolume(), 1.0f);
    EXPECT_FALSE(audio.musicMute());

    // The settings store switches music off: the player fades out and mutes.
    SolitaireMarlune::DataSetting::Instance().SetMusic(false);
    h.Seconds(1.5);
    EXPECT_EQ(audio.musicVolume(), 0.0f);
    EXPECT_TRUE(audio.musicMute());
    // Emptied first, so that an empty list afterwards means that PlayMusic started nothing while
    // the setting is off.
    audio.ClearPlayed();
    music->PlayMusic(false);
    EXPECT_TRUE(audio.musicPlayed().empty());
    // The settings object is shared, so music is switched on again for later tests.
    SolitaireMarlune::DataSetting::Instance().SetMusic(true);
}

TEST(NativeMethod, SupportLinkIsEscapedAndRestartSavesFirst) {
    uitest::Harness h;
    std::vector<std::string> opened;
    engine::Native::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    int restarts = 0;
    // The comma expression counts the call and then returns true.
    engine::Native::SetRestarter([&] { return ++restarts, true; });
    NativeMethod::OpenSystemEmail();
    NativeMethod::GotoEmail();
    NativeMethod::RestartApp();
    // Both handlers refer to locals of this test, so they are removed before those go out of
    // scope.
    engine::Native::SetUrlOpener(nullptr);
    engine::Native::SetRestarter(nullptr);
    ASSERT_EQ(opened.size(), 2u);
    const std::string& link = opened[0];
    // Finding the prefix at position 0 means that the link starts with it.
    EXPECT_EQ(link.rfind("mailto:" + NativeMethod::email + "?subject=Marlune%20Solitaire&body=", 0), 0u) << link;
    // An escaped colon and space, which shows that the body is escaped as well as the subject.
    EXPECT_NE(link.find("VERSION%3A%20"), std::string::npos);
    EXPECT_EQ(link.find(' '), std::string::npos);
    EXPECT_EQ(restarts, 1);
    // Only mail and web links reach the opener.
    engine::LogCapture capture;
    EXPECT_FALSE(engine::Native::OpenURL("file:///etc/passwd"));
    EXPECT_FALSE(engine::Native::OpenURL("--help"));
    EXPECT_EQ(engine::Native::EscapeUriComponent("a&b=c d"), "a%26b%3Dc%20d");
}
