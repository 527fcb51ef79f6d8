// The audio manager: named audio items, the music and sound switches, and a small
// software mixer. Items are WAV clips found by name under the resource folder
// "Audio/" and loaded on first use. Several effects sound at once (up to
// kMaxVoices; a new one past that replaces the oldest) over one music voice.
//
// Only a program with an audio output (the window backend opens one) decodes and
// mixes; a headless run is silent. Every run keeps a bounded record of the plays
// that sounded or would have sounded (newest last), which callers and tests read.
//
// The switches act at once: muting the sound silences the effects that are playing
// and refuses new ones; disabling music silences the music voice from the next
// mixed buffer on. The mixer runs on the output's thread; every member is safe to
// call from the main thread while it runs.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioManager {
public:
    static constexpr std::size_t kMaxVoices = 16;
    static constexpr std::size_t kRecordLimit = 256;

    static AudioManager& Get();

    // --- switches (the settings set them; start-up sets them from the saved settings)
    void SetSoundMuted(bool muted);
    bool soundMuted() const;
    void SetMusicEnabled(bool enabled);
    bool musicEnabled() const;

    // --- effects
    void PlaySound(const std::string& name);
    // Stops every playing voice of the item (the record keeps the play).
    void StopSound(const std::string& name);

    // --- music: one voice, played from its start; a new music replaces the old one
    void PlayMusic(const std::string& name, float volume = 1.0f);
    void StopMusic();
    void SetMusicVolume(float volume);
    float musicVolume() const;
    // A source-level mute of the music (fades end with it), apart from the switch.
    void SetMusicMute(bool mute);
    bool musicMute() const;
    std::string currentMusic() const;

    // Length in seconds of the item's first clip: a registered length, else the clip's
    // own (read from its file); 0 when unknown.
    float GetClipLength(const std::string& name) const;
    void SetClipLength(const std::string& name, float seconds);
    // Puts a clip in place of the item's file (tests, generated sounds).
    void AddClip(const std::string& name, AudioClip clip);

    // --- the output side
    // An output at `sampleRate` frames per second will pull mixed stereo buffers.
    void OpenOutput(int sampleRate);
    void CloseOutput();
    bool hasOutput() const;
    // Mixes `frames` stereo frames (interleaved left, right) into `out`, replacing its
    // contents. Silence without voices.
    void Mix(float* out, int frames);
    // Voices that are playing (effects and music), for tests and the state report.
    int activeVoices() const;

    // --- the record
    std::vector<std::string> played() const;
    std::vector<std::string> musicPlayed() const;
    // How often the item sounded (or would have) since the last clear; kept per name,
    // so it is as small as the set of items.
    int PlayCount(const std::string& name) const;
    void ClearPlayed();
    // Back to a fresh manager: switches on, no voices, no record, no clips cached.
    void Reset();

private:
    struct Voice {
        std::shared_ptr<const AudioClip> clip;
        double pos = 0;
        bool music = false;
        std::uint64_t serial = 0;
    };
    std::shared_ptr<const AudioClip> Clip(const std::string& name) const;
    static void Record(std::vector<std::string>& list, const std::string& name);

    mutable std::mutex mutex_;
    bool soundMuted_ = false;
    bool musicEnabled_ = true;
    bool musicMute_ = false;
    float musicVolume_ = 1.0f;
    std::string currentMusic_;
    int outputRate_ = 0;
    std::vector<Voice> voices_;
    std::uint64_t serial_ = 0;
    std::vector<std::string> played_;
    std::vector<std::string> musicPlayed_;
    std::unordered_map<std::string, int> playCounts_;
    std::unordered_map<std::string, float> lengths_;
    mutable std::unordered_map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine
