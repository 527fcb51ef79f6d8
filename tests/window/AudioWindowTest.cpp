// The window build's sound: an SDL audio device (SDL's dummy driver here)
// pulls the mixer while the game runs; the deal's sounds and the game music sound.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

#include "app/GameApp.h"
#include "engine/app/Application.h"
#include "engine/audio/AudioManager.h"
#include "engine/backend/sdl/WindowBackend.h"

TEST(AudioWindow, TheDeviceOpensAndTheDealAndItsMusicSound) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The mixer is checked through SDL's dummy driver, which a machine without a sound
    // card (a CI run under Xvfb) has too.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const auto dir = std::filesystem::temp_directory_path() / ("marlune_audio_window_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    engine::WindowOptions window;
    window.fixedStep = true;
    window.vsync = false;
    window.windowWidth = 180;
    window.windowHeight = 320;
    engine::SetDefaultWindowOptions(window);
    engine::AudioManager& audio = engine::AudioManager::Get();
    audio.Reset();

    bool hadOutput = false;
    int mostVoices = 0;
    const int step = engine::Application::AddFrameStep(engine::Application::Step::Animators, [&](float, float) {
        hadOutput = hadOutput || audio.hasOutput();
        mostVoices = std::max(mostVoices, audio.activeVoices());
    });
    GameOptions options;
    options.frames = 400;
    options.dataDir = (dir / "data").string();
    const int code = RunGame(options);
    engine::Application::RemoveFrameStep(step);
    engine::SetDefaultWindowOptions({});

    EXPECT_EQ(code, 0);
    EXPECT_TRUE(hadOutput);
    EXPECT_FALSE(audio.hasOutput());  // closed with the window
    EXPECT_GT(mostVoices, 0);         // the deal's sounds were mixed
    EXPECT_GT(audio.PlayCount("NewPuzzle"), 0);
    const auto music = audio.musicPlayed();
    EXPECT_NE(std::find(music.begin(), music.end(), "GameMusic"), music.end());
    audio.Reset();
    std::filesystem::remove_all(dir);
}
