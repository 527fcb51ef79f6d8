/*
 * Drives the audio mixer by hand: clips of constant level are registered, played, and mixed into a
 * buffer whose peak tells what would be heard. The manager is one shared instance, so the fixture
 * resets it around each test and closes the output again, which the headless test at the end
 * depends on. Separate tests cover the WAV reader and the presence of the named clips.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/audio/AudioManager.h"
#include "engine/platform/Log.h"

using engine::AudioClip;
using engine::AudioManager;

namespace {

// The level must stay within -1 to 1 to fit 16 bits; 0.25 becomes 8191, as the cast drops the
// fraction.
AudioClip Constant(float level, int samples, int rate = 22050) {
    AudioClip c;
    c.sampleRate = rate;
    c.samples.assign(static_cast<std::size_t>(samples), static_cast<std::int16_t>(level * 32767));
    return c;
}

struct Audio : ::testing::Test {
    AudioManager& a = AudioManager::Get();
    void SetUp() override {
        a.Reset();
        // Same rate as the clips made by Constant, so one clip sample lasts one mixed frame.
        a.OpenOutput(22050);
    }
    void TearDown() override {
        a.CloseOutput();
        a.Reset();
    }
    // Mixing moves the voices on, so each call consumes playing time. The buffer holds two floats
    // per frame.
    float Peak(int frames) {
        std::vector<float> buf(static_cast<std::size_t>(frames) * 2);
        a.Mix(buf.data(), frames);
        float m = 0;
        for (float s : buf) m = std::max(m, std::abs(s));
        return m;
    }
};

}  // namespace

TEST(AudioClip, WavRoundTripAndBrokenFilesAreRefused) {
    std::vector<std::int16_t> samples = {0, 1000, -1000, 32767, -32768};
    auto clip = AudioClip::FromWav(AudioClip::ToWav(samples, 16000));
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 16000);
    EXPECT_EQ(clip->samples, samples);
    EXPECT_FLOAT_EQ(clip->length(), 5.0f / 16000);

    std::string wav = AudioClip::ToWav(samples, 16000);
    // Each entry damages a good file in one place. Cutting 4 bytes removes two samples that the
    // header still announces; bytes 20 and 21 are the format tag, where PCM is 1. The tag's string
    // needs an explicit length because it contains a zero byte.
    const struct {
        const char* what;
        std::string bytes;
    } broken[] = {
        {"empty", ""},
        {"not RIFF", "RIFX" + wav.substr(4)},
        {"truncated data chunk", wav.substr(0, wav.size() - 4)},
        {"compressed", wav.substr(0, 20) + std::string("\x02\x00", 2) + wav.substr(22)},
    };
    for (const auto& b : broken) {
        std::string error;
        EXPECT_FALSE(AudioClip::FromWav(b.bytes, &error)) << b.what;
        EXPECT_FALSE(error.empty()) << b.what;
    }
}

TEST_F(Audio, EffectsOverlapAndTheSoundSwitchSilencesThemAtOnce) {
    a.AddClip("A", Constant(0.25f, 2205));
    a.AddClip("B", Constant(0.25f, 2205));
    a.PlaySound("A");
    const float one = Peak(10);
    a.PlaySound("B");
    EXPECT_EQ(a.activeVoices(), 2);
    // Two voices at 0.25 add up to about 0.5, below full scale, so the sum is not limited. Only 20
    // of the 2205 samples are used by then.
    EXPECT_NEAR(Peak(10), 2 * one, 1e-3);  // both sound together

    a.SetSoundMuted(true);
    EXPECT_EQ(a.activeVoices(), 0);
    EXPECT_EQ(Peak(10), 0.0f);
    a.PlaySound("A");  // refused while muted, and not recorded
    EXPECT_EQ(a.activeVoices(), 0);
    EXPECT_EQ(a.played(), (std::vector<std::string>{"A", "B"}));

    a.SetSoundMuted(false);
    a.PlaySound("A");
    EXPECT_GT(Peak(10), 0.0f);
}

TEST_F(Audio, MusicFollowsItsSwitchAtOnceAndAVoiceEndsWithItsClip) {
    a.AddClip("HomeMusic", Constant(0.5f, 441));
    a.PlayMusic("HomeMusic");
    EXPECT_GT(Peak(100), 0.0f);
    a.SetMusicEnabled(false);
    EXPECT_EQ(Peak(100), 0.0f);
    a.SetMusicEnabled(true);
    EXPECT_GT(Peak(100), 0.0f);
    // This brings the total to 500 mixed frames, counting the 100 mixed while music was off.
    // Turning the switch back on adds no second entry to the music record.
    Peak(200);  // past the clip's 441 samples
    EXPECT_EQ(a.activeVoices(), 0);
    EXPECT_EQ(a.currentMusic(), "HomeMusic");
    EXPECT_EQ(a.musicPlayed(), std::vector<std::string>{"HomeMusic"});
}

TEST_F(Audio, VoiceLimitReplacesTheOldestAndTheRecordStaysBounded) {
    a.AddClip("x", Constant(0.01f, 22050));
    // Nothing is mixed here, so no voice can end by itself; the count holds at the limit because
    // extra plays replace voices.
    for (std::size_t i = 0; i < AudioManager::kMaxVoices + 5; ++i) a.PlaySound("x");
    EXPECT_EQ(a.activeVoices(), static_cast<int>(AudioManager::kMaxVoices));
    for (std::size_t i = 0; i < 3 * AudioManager::kRecordLimit; ++i) a.PlaySound("x");
    EXPECT_LE(a.played().size(), AudioManager::kRecordLimit);
}

TEST(AudioHeadless, SilentButRecordedAndEveryNamedItemHasAClip) {
    AudioManager& a = AudioManager::Get();
    a.Reset();
    // Without an output a sound starts no voice, but it still enters the record.
    ASSERT_FALSE(a.hasOutput());
    a.PlaySound("CardMove");
    EXPECT_EQ(a.activeVoices(), 0);
    EXPECT_EQ(a.played(), std::vector<std::string>{"CardMove"});
    // The shipped clips: the card game's, the aquarium's, the rewards' and the music.
    engine::LogCapture capture;
    for (const char* name :
         {"CardMove",   "CardFly",   "CardFlip",      "CardSiteIn", "CardSiteIn01", "CardSiteIn06", "TaskComplete",
          "CardErro",   "CardDraw1", "CardDraw3",     "Cardheap",   "RecallCard",   "NewPuzzle",    "NewDeal",
          "SkipBtn",    "TapBtn",    "CardAnimation", "Magic",      "AddNewFish",   "fishfood",     "FeedFish",
          "018_key_in", "017_coin",  "RewardBoxOpen", "HomeMusic",  "GameMusic"}) {
        EXPECT_GT(a.GetClipLength(name), 0.05f) << name;
    }
    EXPECT_GT(a.GetClipLength("HomeMusic"), 10.0f);
    // Looking up the clips must not have logged a message with this prefix either.
    EXPECT_FALSE(capture.Contains("Audio:"));
    a.Reset();
}
