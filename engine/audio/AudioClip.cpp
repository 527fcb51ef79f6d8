/*
 * Turns the bytes of a PCM WAV file into mono 16-bit samples, and writes such samples back out as
 * a WAV file. The reader walks the chunks in file order, keeps the layout from the format chunk
 * and returns at the first data chunk, so the format has to come first. Chunks of other kinds are
 * stepped over. Every refusal returns nothing and passes its reason through Fail.
 */
#include "engine/audio/AudioClip.h"

#include <cstring>

namespace engine {

namespace {
// Builds the value low byte first, whatever the machine's own byte order: 44 AC 00 00 gives
// 0xAC44, or 44100. The unsigned char casts keep a byte of 0x80 or more from spreading its sign
// upwards. The caller makes sure that four bytes exist at `at`.
std::uint32_t U32(std::string_view b, std::size_t at) {
    return static_cast<std::uint32_t>(static_cast<unsigned char>(b[at])) |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 1])) << 8 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 2])) << 16 |
           static_cast<std::uint32_t>(static_cast<unsigned char>(b[at + 3])) << 24;
}
std::uint16_t U16(std::string_view b, std::size_t at) {
    return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}
void Put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}
bool Fail(std::string* error, const char* why) {
    if (error) *error = why;
    return false;
}
}  // namespace

std::optional<AudioClip> AudioClip::FromWav(std::string_view b, std::string* error) {
    if (b.size() < 12 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") {
        Fail(error, "not a RIFF/WAVE file");
        return std::nullopt;
    }
    int channels = 0, bits = 0, rate = 0;
    bool haveFormat = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string_view id = b.substr(at, 4);
        const std::uint32_t size = U32(b, at + 4);
        const std::size_t body = at + 8;
        // Compared by subtraction, so a huge size cannot wrap a sum; the loop condition keeps body
        // within b.size().
        if (size > b.size() - body) {
            Fail(error, "a chunk runs past the end of the file");
            return std::nullopt;
        }
        if (id == "fmt ") {
            if (size < 16 || U16(b, body) != 1) {
                Fail(error, "only uncompressed PCM is read");
                return std::nullopt;
            }
            channels = U16(b, body + 2);
            // A value too large for int turns negative here and fails the lower rate limit below.
            rate = static_cast<int>(U32(b, body + 4));
            bits = U16(b, body + 14);
            if ((channels != 1 && channels != 2) || (bits != 8 && bits != 16) || rate < 1000 || rate > 192000) {
                Fail(error, "unsupported channel count, sample size or rate");
                return std::nullopt;
            }
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat) {
                Fail(error, "data before the format chunk");
                return std::nullopt;
            }
            AudioClip clip;
            clip.sampleRate = rate;
            const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
            // A trailing part of a frame is dropped: 10 bytes of 16-bit stereo, at 4 bytes a
            // frame, give 2 frames.
            const std::size_t frames = size / frameBytes;
            clip.samples.resize(frames);
            for (std::size_t f = 0; f < frames; ++f) {
                int sum = 0;
                for (int c = 0; c < channels; ++c) {
                    const std::size_t p = body + f * frameBytes + static_cast<std::size_t>(c) * (bits / 8);
                    // 8-bit samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and
                    // 255 becomes 32512.
                    sum += bits == 16 ? static_cast<std::int16_t>(U16(b, p))
                                      : (static_cast<int>(static_cast<unsigned char>(b[p])) - 128) * 256;
                }
                clip.samples[f] = static_cast<std::int16_t>(sum / channels);
            }
            return clip;
        }
        // A body of odd size is followed by a pad byte: size 5 advances by 6.
        at = body + size + (size & 1);
    }
    Fail(error, "no data chunk");
    return std::nullopt;
}

std::string AudioClip::ToWav(const std::vector<std::int16_t>& samples, int sampleRate) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::string out = "RIFF";
    // The 36 bytes are 4 for WAVE, 24 for the format chunk with its header and 8 for the data
    // header; 100 samples give 236.
    Put32(out, 36 + dataBytes);
    out += "WAVEfmt ";
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 1);
    Put32(out, static_cast<std::uint32_t>(sampleRate));
    Put32(out, static_cast<std::uint32_t>(sampleRate) * 2);
    Put16(out, 2);
    Put16(out, 16);
    out += "data";
    Put32(out, dataBytes);
    for (std::int16_t s : samples) Put16(out, static_cast<std::uint16_t>(s));
    return out;
}

}  // namespace engine
