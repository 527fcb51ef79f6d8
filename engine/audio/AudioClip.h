// A decoded audio clip: mono 16-bit samples at the clip's own rate. Clips are read
// from PCM WAV files (8 or 16 bit, mono or stereo; stereo is mixed down to mono).
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;

    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }

    // Decodes the bytes of a WAV file; nothing (and the reason in `error`) when they
    // are not a PCM WAV this reader understands.
    static std::optional<AudioClip> FromWav(std::string_view bytes, std::string* error = nullptr);
    // The WAV file bytes of mono 16-bit samples (the synthesiser writes clips with it).
    static std::string ToWav(const std::vector<std::int16_t>& samples, int sampleRate);
};

}  // namespace engine
