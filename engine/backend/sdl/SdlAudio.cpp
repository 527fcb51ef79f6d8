/*
 * Plays the mix of AudioManager through one SDL device, whose callback thread asks for each
 * buffer. The device id and the subsystem flag record how far opening got, so a repeated OpenAudio
 * or CloseAudio does nothing more.
 */
#include "engine/backend/sdl/SdlAudio.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "engine/audio/AudioManager.h"
#include "engine/platform/Log.h"

namespace engine::sdl {

namespace {
SDL_AudioDeviceID device = 0;
bool subsystemStarted = false;

void Pull(void*, Uint8* stream, int len) {
    // A frame is one float for each of two channels, 8 bytes: a len of 8192 gives 1024 frames.
    const int frames = len / static_cast<int>(2 * sizeof(float));
    AudioManager::Get().Mix(reinterpret_cast<float*>(stream), frames);
}
}  // namespace

bool OpenAudio() {
    if (device) return true;
    // A window drawn off screen (tests, screenshots) has no one listening: SDL's dummy
    // driver keeps the mixer running without a sound card, unless a driver is chosen.
    const char* video = std::getenv("SDL_VIDEODRIVER");
    if (video && (std::strcmp(video, "offscreen") == 0 || std::strcmp(video, "dummy") == 0) &&
        !std::getenv("SDL_AUDIODRIVER")) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("Audio: no sound (", SDL_GetError(), ")");
        return false;
    }
    subsystemStarted = true;
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = Pull;
    // Only the rate may differ from the request; SDL converts the rest, so Pull can count on
    // stereo floats.
    device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device) {
        Log::Warning("Audio: no sound (", SDL_GetError(), ")");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
        return false;
    }
    // The device opens paused, so the mixer learns the actual rate before the first Pull.
    AudioManager::Get().OpenOutput(have.freq);
    SDL_PauseAudioDevice(device, 0);
    Log::Info("Audio: ", SDL_GetCurrentAudioDriver() ? SDL_GetCurrentAudioDriver() : "?", " at ", have.freq, " Hz");
    return true;
}

void CloseAudio() {
    if (device) {
        SDL_CloseAudioDevice(device);  // waits for a running callback to return
        device = 0;
        // Comes after the device is closed, so no Pull can still be mixing.
        AudioManager::Get().CloseOutput();
    }
    if (subsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        subsystemStarted = false;
    }
}

}  // namespace engine::sdl
