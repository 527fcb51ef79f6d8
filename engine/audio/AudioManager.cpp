/*
 * Keeps the state of all playing audio and mixes it into stereo float buffers. Play calls note the
 * request, fetch the clip through a cache and add a voice; Mix then advances the voices and drops
 * those that have ended. One mutex guards the instance's state, since Mix may run on another
 * thread than the callers. It is not recursive, so a public method must not call another one while
 * holding it; the private helpers take no lock and rely on the caller's.
 */
#include "engine/audio/AudioManager.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/Log.h"
#include "engine/resources/Resources.h"

namespace engine {

AudioManager& AudioManager::Get() {
    static AudioManager instance;
    return instance;
}

// At 256 entries the oldest 128 go before the new one is added, leaving 129. Dropping half at once
// spares shifting the whole list on each later play.
void AudioManager::Record(std::vector<std::string>& list, const std::string& name) {
    // Keep the record bounded in long runs.
    if (list.size() >= kRecordLimit) list.erase(list.begin(), list.begin() + kRecordLimit / 2);
    list.push_back(name);
}

void AudioManager::SetSoundMuted(bool muted) {
    std::lock_guard lock(mutex_);
    soundMuted_ = muted;
    // The effects are removed, not paused, so unmuting does not bring them back.
    if (muted) std::erase_if(voices_, [](const Voice& v) { return !v.music; });
}
bool AudioManager::soundMuted() const {
    std::lock_guard lock(mutex_);
    return soundMuted_;
}
void AudioManager::SetMusicEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    // The music voice stays in place: Mix gives it no gain but still advances it, so music
    // switched on again is heard from further along, not from its start.
    musicEnabled_ = enabled;
}
bool AudioManager::musicEnabled() const {
    std::lock_guard lock(mutex_);
    return musicEnabled_;
}

// Call with mutex_ held: this reads and fills clips_ without locking. The result is null when the
// name is refused, or the file cannot be opened or decoded, and callers have to check for that.
std::shared_ptr<const AudioClip> AudioManager::Clip(const std::string& name) const {
    auto it = clips_.find(name);
    if (it != clips_.end()) return it->second;
    std::shared_ptr<const AudioClip> clip;
    // The name becomes part of a file path, so it is checked before any path is built from it.
    if (!Resources::IsSafePath(name)) {
        Log::Error("Audio: refused item name '", name, "'");
    } else {
        const std::filesystem::path file = std::filesystem::path(Resources::Root()) / "Audio" / (name + ".wav");
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Log::Warning("Audio: no clip for '", name, "' (", file.string(), ")");
        } else {
            std::ostringstream bytes;
            bytes << in.rdbuf();
            std::string error;
            if (auto decoded = AudioClip::FromWav(bytes.str(), &error)) {
                // StopSound finds voices by the clip's name, so it is set before the clip becomes
                // const.
                decoded->name = name;
                clip = std::make_shared<const AudioClip>(std::move(*decoded));
            } else {
                Log::Error("Audio: ", file.string(), ": ", error);
            }
        }
    }
    // A missing clip is remembered too, so it is looked for (and logged) once.
    clips_[name] = clip;
    return clip;
}

void AudioManager::PlaySound(const std::string& name) {
    std::lock_guard lock(mutex_);
    if (soundMuted_) return;
    // Recorded before the output is checked, so a run without an output keeps the same record and
    // never reads the file here.
    Record(played_, name);
    ++playCounts_[name];
    if (outputRate_ <= 0) return;
    auto clip = Clip(name);
    if (!clip || clip->samples.empty()) return;
    std::size_t effects = 0;
    for (const Voice& v : voices_) effects += v.music ? 0 : 1;
    if (effects >= kMaxVoices) {
        // Serials grow with each voice, so the smallest is the oldest. Music counts as UINT64_MAX
        // and loses to any effect; as at least kMaxVoices effects exist here, the voice found is
        // an effect.
        auto oldest = std::min_element(voices_.begin(), voices_.end(), [](const Voice& a, const Voice& b) {
            return (a.music ? UINT64_MAX : a.serial) < (b.music ? UINT64_MAX : b.serial);
        });
        voices_.erase(oldest);
    }
    voices_.push_back({std::move(clip), 0.0, false, ++serial_});
}

void AudioManager::StopSound(const std::string& name) {
    std::lock_guard lock(mutex_);
    std::erase_if(voices_, [&](const Voice& v) { return !v.music && v.clip->name == name; });
}

void AudioManager::PlayMusic(const std::string& name, float volume) {
    std::lock_guard lock(mutex_);
    currentMusic_ = name;
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    musicMute_ = false;
    Record(musicPlayed_, name);
    // The name and the music record are kept even with music disabled; only the play count depends
    // on the switch. The voice below is added either way, so enabling music later lets it be
    // heard.
    if (musicEnabled_) ++playCounts_[name];
    // The old music goes before the new clip is looked up, so a missing clip leaves silence, not
    // the former piece.
    std::erase_if(voices_, [](const Voice& v) { return v.music; });
    if (outputRate_ <= 0) return;
    auto clip = Clip(name);
    if (!clip || clip->samples.empty()) return;
    voices_.push_back({std::move(clip), 0.0, true, ++serial_});
}

void AudioManager::StopMusic() {
    std::lock_guard lock(mutex_);
    currentMusic_.clear();
    std::erase_if(voices_, [](const Voice& v) { return v.music; });
}

void AudioManager::SetMusicVolume(float volume) {
    std::lock_guard lock(mutex_);
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
}
float AudioManager::musicVolume() const {
    std::lock_guard lock(mutex_);
    return musicVolume_;
}
void AudioManager::SetMusicMute(bool mute) {
    std::lock_guard lock(mutex_);
    musicMute_ = mute;
}
bool AudioManager::musicMute() const {
    std::lock_guard lock(mutex_);
    return musicMute_;
}
std::string AudioManager::currentMusic() const {
    std::lock_guard lock(mutex_);
    return currentMusic_;
}

float AudioManager::GetClipLength(const std::string& name) const {
    std::lock_guard lock(mutex_);
    // A registered length wins and spares reading the file; otherwise Clip may load it, even
    // without an output.
    auto it = lengths_.find(name);
    if (it != lengths_.end()) return it->second;
    auto clip = Clip(name);
    return clip ? clip->length() : 0.0f;
}
void AudioManager::SetClipLength(const std::string& name, float seconds) {
    std::lock_guard lock(mutex_);
    lengths_[name] = seconds;
}
void AudioManager::AddClip(const std::string& name, AudioClip clip) {
    std::lock_guard lock(mutex_);
    clip.name = name;
    // Replaces a remembered miss as well. Voices already playing share ownership of the former
    // clip and finish with it.
    clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

void AudioManager::OpenOutput(int sampleRate) {
    std::lock_guard lock(mutex_);
    outputRate_ = sampleRate;
}
void AudioManager::CloseOutput() {
    std::lock_guard lock(mutex_);
    outputRate_ = 0;
    voices_.clear();
}
bool AudioManager::hasOutput() const {
    std::lock_guard lock(mutex_);
    return outputRate_ > 0;
}

void AudioManager::Mix(float* out, int frames) {
    // Filled before the output check, so the caller gets silence even when the output is closed.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * 2, 0.0f);
    std::lock_guard lock(mutex_);
    if (outputRate_ <= 0) return;
    const float musicGain = musicEnabled_ && !musicMute_ ? musicVolume_ * 0.6f : 0.0f;
    const float effectGain = soundMuted_ ? 0.0f : 0.8f;
    for (Voice& v : voices_) {
        const AudioClip& c = *v.clip;
        // Source samples per output frame: a 22050 Hz clip on a 44100 Hz output advances 0.5, so
        // every second frame falls halfway between two samples.
        const double step = static_cast<double>(c.sampleRate) / outputRate_;
        const float gain = (v.music ? musicGain : effectGain) / 32768.0f;
        const std::size_t n = c.samples.size();
        for (int f = 0; f < frames && v.pos < static_cast<double>(n); ++f) {
            const auto i = static_cast<std::size_t>(v.pos);
            const float t = static_cast<float>(v.pos - static_cast<double>(i));
            // Linear interpolation between neighbours: at pos 2.5, samples 100 and 200 give 150.
            // The last sample fades towards 0, as reading past it would leave the clip.
            const float a = c.samples[i], b = i + 1 < n ? c.samples[i + 1] : 0.0f;
            const float s = (a + (b - a) * t) * gain;
            out[2 * f] += s;
            out[2 * f + 1] += s;
            v.pos += step;
        }
    }
    // Ended voices are removed after the loop, because erasing inside it would invalidate the
    // iteration. Music is no exception: it plays once and does not loop here.
    std::erase_if(voices_, [](const Voice& v) { return v.pos >= static_cast<double>(v.clip->samples.size()); });
    // Overlapping effects may sum past full scale: a soft knee keeps them from clipping hard.
    for (int i = 0; i < frames * 2; ++i) {
        // Up to 0.8 the value passes unchanged; above it tanh bends the rest towards 1. A sum of
        // 1.0 becomes 0.8 + 0.2 * tanh(1), about 0.95. The curve meets the straight part with the
        // same slope, so there is no step at the knee.
        const float x = out[i];
        out[i] = x > 0.8f    ? 0.8f + 0.2f * std::tanh((x - 0.8f) / 0.2f)
                 : x < -0.8f ? -0.8f + 0.2f * std::tanh((x + 0.8f) / 0.2f)
                             : x;
    }
}

int AudioManager::activeVoices() const {
    std::lock_guard lock(mutex_);
    return static_cast<int>(voices_.size());
}

std::vector<std::string> AudioManager::played() const {
    std::lock_guard lock(mutex_);
    return played_;
}
std::vector<std::string> AudioManager::musicPlayed() const {
    std::lock_guard lock(mutex_);
    return musicPlayed_;
}
int AudioManager::PlayCount(const std::string& name) const {
    std::lock_guard lock(mutex_);
    // Uses find, since indexing would add an entry for a name that was never played.
    auto it = playCounts_.find(name);
    return it == playCounts_.end() ? 0 : it->second;
}

void AudioManager::ClearPlayed() {
    std::lock_guard lock(mutex_);
    played_.clear();
    playCounts_.clear();
    musicPlayed_.clear();
}

// An open output stays open: outputRate_ is left alone, and serial_ keeps counting.
void AudioManager::Reset() {
    std::lock_guard lock(mutex_);
    soundMuted_ = false;
    musicEnabled_ = true;
    musicMute_ = false;
    musicVolume_ = 1.0f;
    currentMusic_.clear();
    voices_.clear();
    played_.clear();
    musicPlayed_.clear();
    playCounts_.clear();
    lengths_.clear();
    clips_.clear();
}

}  // namespace engine
