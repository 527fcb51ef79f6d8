/*
 * Plays home or game music and fades its volume through routines owned by the component. PlayMusic
 * starts a clip and fades up to 1, while StopMusic fades down to 0 and then mutes. Awake publishes
 * the instance and the settings store's stop callback, and the destructor withdraws both.
 */
#include "framework/GameMusic.h"

#include <algorithm>
#include <cmath>

#include "data/records/DataSetting.h"
#include "engine/audio/AudioManager.h"

namespace QuorlyGame {

namespace {
constexpr const char* kTag = "gameMusic";
}

GameMusic::~GameMusic() {
    engine::Routines::StopOwner(this);
    // The static pointer and callback are cleared only by the component that still holds them, so
    // destroying an older player leaves a newer one connected.
    if (instance == this) {
        instance = nullptr;
        SolitaireMarlune::DataSetting::stopMusic = nullptr;
    }
}

void GameMusic::Awake() {
    instance = this;
    SolitaireMarlune::DataSetting::stopMusic = [] {
        if (instance) instance->StopMusic();
    };
}

void GameMusic::Start() {
    if (SolitaireMarlune::DataSetting::Instance().GetMusic()) engine::AudioManager::Get().PlayMusic(acNormal);
}

void GameMusic::PlayMusic(bool isGame) {
    if (!SolitaireMarlune::DataSetting::Instance().GetMusic()) {
        StopMusic();
        return;
    }
    // Ends a fade-out still in progress, which would otherwise keep lowering the new clip's volume
    // and finally mute it.
    engine::Routines::StopTag(this, kTag);
    engine::AudioManager& audio = engine::AudioManager::Get();
    const float volume = audio.musicVolume();
    audio.PlayMusic(isGame ? acGame : acNormal, volume);  // from the start, unmuted, at the current volume
    engine::Routines::Start(this, ChangeVolume(1, false));
}

// Expects a target of 0 or 1, where the clamps make the steps end exactly. From 0.75 to 1 the
// volume goes 0.85, 0.95, 1.0; the mute switch is set a frame after the fade has finished.
engine::Routine GameMusic::ChangeVolume(float target, bool isMute) {
    engine::AudioManager& audio = engine::AudioManager::Get();
    float volume = audio.musicVolume();
    while (true) {
        if (volume != target) {
            volume = volume < target ? std::min(volume + 0.1f, 1.0f) : std::max(volume - 0.1f, 0.0f);
            // Steps land on the target exactly at the ends (0 and 1).
            if (std::abs(volume - target) < 1e-4f) volume = target;
            audio.SetMusicVolume(volume);
            co_await engine::Wait::Seconds(0.1);
        } else {
            co_await engine::Wait::NextFrame();
            audio.SetMusicMute(isMute);
            co_return;
        }
    }
}

void GameMusic::StopMusic() { engine::Routines::Start(this, ChangeVolume(0, true), kTag); }

}  // namespace QuorlyGame
