// soundgen: synthesises every audio item of the game (short effects and the two
// music loops) and writes them as mono 16-bit WAV files to <assets>/Audio/.
// The output is deterministic, so re-running it changes no committed file.
//
//   soundgen [assets-dir]
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace {

// Each sound is a recipe held as a callable: it makes a zeroed float buffer, and the helpers below
// add layers into it, so layers may overlap in any order. Tone and Swish do the mixing, Bell,
// Bubbles and Arpeggio build on them, and Music lays out bars of Tone calls at its own lower rate.
// main runs the recipes one by one, has Finish scale the float mix to 16-bit samples, and passes
// these with the item's rate to ToWav. Noise comes from fixed seeds, and no clock or random device
// is read, which is what makes the output repeatable.
constexpr int kRate = 22050;       // effects
constexpr int kMusicRate = 16000;  // music loops: soft pads and plucks, no high partials
constexpr double kPi = 3.14159265358979323846;

using Buffer = std::vector<float>;

// A linear congruential generator; the unsigned multiply and add wrap modulo 2^32 by design. A
// caller that sets the seed gets the same sequence on each run.
struct Noise {
    std::uint32_t s = 0x12345678u;
    float Next() {
        s = s * 1664525u + 1013904223u;
        // The shift drops the eight low bits, the least random ones in this kind of generator. The
        // 24 bits left fit a float exactly; dividing by 2^23 gives 0 up to just under 2, so the
        // result lies in [-1, 1).
        return static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
    }
};

// Equal temperament: note 69 is 440 Hz and 12 steps double the frequency, so 81 gives 880 Hz and
// 60 about 261.6 Hz.
double Midi(double note) { return 440.0 * std::pow(2.0, (note - 69) / 12.0); }

// The length is rounded down to whole samples, and the buffer starts as silence because the
// generators add to what is there. The rate must match the one given to Tone for the same buffer.
Buffer Make(double seconds, int rate = kRate) { return Buffer(static_cast<std::size_t>(seconds * rate), 0.0f); }

// Adds a tone that glides from f0 to f1 Hz, with a percussive envelope (attack,
// exponential decay) and a few partials for colour.
void Tone(Buffer& b, double at, double dur, double f0, double f1, float amp, double decay = 6.0,
          std::vector<float> partials = {1.0f}, int rate = kRate, double attack = 0.004) {
    const auto start = static_cast<std::size_t>(at * rate);
    const auto n = static_cast<std::size_t>(dur * rate);
    double phase = 0;
    // Samples past the end of the buffer are dropped, so a layer never grows it; a start beyond
    // the end adds nothing. The recipe therefore has to make its buffer long enough for the last
    // tail.
    for (std::size_t i = 0; i < n && start + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / rate;
        const double f = f0 + (f1 - f0) * (t / dur);
        // Phase is summed sample by sample so that a glide ends on f1. Using sin(2*pi*f*t) with a
        // changing f would overshoot: a glide from 900 to 1300 Hz would really finish near 1700
        // Hz.
        phase += 2 * kPi * f / rate;
        // The level climbs linearly to 1 during the attack, then falls as exp(-decay * time). Both
        // halves meet at 1, so there is no jump. With decay 6 the level is down to about 5% half a
        // second after the attack.
        double env = t < attack ? t / attack : std::exp(-(t - attack) * decay);
        env *= std::min(1.0, (dur - t) / 0.01);  // no click at the end
        double s = 0;
        // Entry k is the strength of harmonic k + 1, so {1, 0, 0.35} sounds the fundamental and
        // the third harmonic only. The highest harmonic has to stay below half the sample rate, or
        // it folds back as a false lower tone.
        for (std::size_t k = 0; k < partials.size(); ++k)
            s += partials[k] * std::sin(phase * static_cast<double>(k + 1));
        b[start + i] += static_cast<float>(s * env * amp);
    }
}

// Band-limited noise burst (a one-pole low pass of white noise): swishes and taps.
void Swish(Buffer& b, double at, double dur, float amp, double cutoff0, double cutoff1, double decay = 8.0,
           double attack = 0.01, std::uint32_t seed = 1) {
    // The multiplication spreads small neighbouring seeds over the 32-bit range. Recipes that
    // stack several swishes pass a different seed to each, because equal seeds would repeat the
    // same noise and sound like an echo.
    Noise noise{seed * 2654435761u};
    // Unlike Tone, this has no rate parameter: timing and filter both assume kRate, so it fits
    // effect buffers but not the music ones.
    const auto start = static_cast<std::size_t>(at * kRate);
    const auto n = static_cast<std::size_t>(dur * kRate);
    float lp = 0, lp2 = 0;
    for (std::size_t i = 0; i < n && start + i < b.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double fc = cutoff0 + (cutoff1 - cutoff0) * (t / dur);
        // Turns the cutoff in Hz into the filter's step towards its input. At 2500 Hz and 22050
        // samples per second k is about 0.51; a lower cutoff gives a smaller step and a duller
        // sound. It is recomputed per sample because the cutoff glides.
        const float k = static_cast<float>(1 - std::exp(-2 * kPi * fc / kRate));
        lp += k * (noise.Next() - lp);
        lp2 += k * (lp - lp2);
        double env = t < attack ? t / attack : std::exp(-(t - attack) * decay);
        env *= std::min(1.0, (dur - t) / 0.01);
        // lp2 is a smoother copy of lp, so subtracting half of it halves the lowest frequencies
        // and leaves the higher ones mostly untouched. That keeps the burst airy instead of
        // rumbling.
        b[start + i] += static_cast<float>((lp - lp2 * 0.5f) * env * amp * 2.5);
    }
}

// A short bright bell: the sound of coins, keys and rewards.
void Bell(Buffer& b, double at, double note, float amp, double dur = 0.5) {
    Tone(b, at, dur, Midi(note), Midi(note), amp, 7.0, {1.0f, 0.0f, 0.35f, 0.0f, 0.15f});
    // A second, quieter partial at 2.76 times the pitch, which is not a whole multiple and so
    // gives the metallic strike. It decays twice as fast as the main tone, leaving the clear note
    // to ring on.
    Tone(b, at, dur * 0.6, Midi(note) * 2.76, Midi(note) * 2.76, amp * 0.25f, 14.0);
}

// Rising bubbles: a few short chirps upwards.
void Bubbles(Buffer& b, double at, int count, double base, float amp, std::uint32_t seed) {
    Noise n{seed};
    for (int i = 0; i < count; ++i) {
        // Next() + 1 lies in [0, 2), so a bubble starts up to 0.04 s late. That is less than the
        // 0.06 s spacing, so bubbles keep their order while losing the strict rhythm.
        const double t = at + i * 0.06 + 0.02 * (n.Next() + 1);
        // The starting pitch lies between base and 1.6 times base, then glides to 2.2 times
        // itself. For base 500 that is a start of 500 to 800 Hz and an end of 1100 to 1760 Hz.
        // Swapping this draw with the one above would change the sound.
        const double f = base * (1 + 0.3 * (n.Next() + 1));
        Tone(b, t, 0.07, f, f * 2.2, amp, 30.0);
    }
}

// Note i starts at + gap * i and rings for dur; with a gap shorter than dur the bells overlap into
// a chord.
void Arpeggio(Buffer& b, double at, std::vector<double> notes, double gap, float amp, double dur = 0.35) {
    for (std::size_t i = 0; i < notes.size(); ++i) Bell(b, at + gap * static_cast<double>(i), notes[i], amp, dur);
}

// Scales the whole mix so that its loudest sample lands on peak. Amplitudes in a recipe thus set
// only the balance between its layers: halving all of them leaves the file practically the same.
// The float mix may exceed 1 before this step.
std::vector<std::int16_t> Finish(const Buffer& b, float peak = 0.7f) {
    // The tiny floor keeps the division below defined for a silent or empty buffer; silence stays
    // at zero.
    float m = 1e-6f;
    for (float s : b) m = std::max(m, std::abs(s));
    const float g = peak / m;
    std::vector<std::int16_t> out(b.size());
    for (std::size_t i = 0; i < b.size(); ++i) {
        // With the default peak the loudest sample becomes 0.7 * 32767, rounded to 22937. The
        // clamp keeps the value inside the 16-bit range even if a caller passes a peak above 1.
        out[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i] * g, -1.0f, 1.0f) * 32767));
    }
    return out;
}

// --- music -----------------------------------------------------------------
struct Chord {
    // Semitone offsets from the root given to Music, possibly negative. The list must not be
    // empty: the first entry is also the bass note, and the pattern index is taken modulo the
    // size.
    std::vector<double> notes;
};

// A gentle loop: pad chords, a plucked arpeggio and a soft bass, `bars` bars of four
// beats. Ends on silence-bound tails so the 20 s gap after it does not click.
Buffer Music(double bpm, const std::vector<Chord>& chords, int bars, double root, const std::vector<int>& pattern,
             float padAmp, float pluckAmp) {
    const double beat = 60.0 / bpm;
    // The extra 1.5 s holds what rings past the last bar. At 84 bpm, 6 bars take about 17.14 s, so
    // the buffer is about 18.64 s long.
    Buffer b = Make(beat * 4 * bars + 1.5, kMusicRate);
    for (int bar = 0; bar < bars; ++bar) {
        // Chords repeat when there are more bars than chords: with 4 chords and 6 bars, the last
        // two bars play the first two chords again.
        const Chord& c = chords[static_cast<std::size_t>(bar) % chords.size()];
        const double t0 = bar * beat * 4;
        for (double n : c.notes) {
            // The pad lasts 0.6 s longer than its bar, so it fades under the slow 0.35 s attack of
            // the next chord and leaves no gap between them.
            Tone(b, t0, beat * 4 + 0.6, Midi(root + n), Midi(root + n), padAmp, 0.7, {1.0f, 0.3f, 0.1f}, kMusicRate,
                 0.35);
        }
        // The bass plays the chord's first note an octave down, on beat one and again, a little
        // softer, on beat three.
        Tone(b, t0, beat * 2, Midi(root + c.notes[0] - 12), Midi(root + c.notes[0] - 12), padAmp * 1.4f, 1.5,
             {1.0f, 0.2f}, kMusicRate, 0.02);
        Tone(b, t0 + beat * 2, beat * 2, Midi(root + c.notes[0] - 12), Midi(root + c.notes[0] - 12), padAmp * 1.1f, 1.5,
             {1.0f, 0.2f}, kMusicRate, 0.02);
        // Pattern entries are half a beat apart, so eight fill one bar; a longer pattern would run
        // into the next bar.
        for (std::size_t k = 0; k < pattern.size(); ++k) {
            // A negative entry is a rest. It must be skipped before the cast below, which would
            // turn it into a huge index.
            if (pattern[k] < 0) continue;
            // Indexes past the end of the chord wrap round one octave higher. With the triad {0,
            // 4, 7}, entry 4 picks offset 4 and adds 12, giving 16; the pluck's own octave on root
            // 60 then makes it note 88.
            const double n =
                c.notes[static_cast<std::size_t>(pattern[k]) % c.notes.size()] +
                12.0 * (pattern[k] / static_cast<int>(c.notes.size()));  // NOLINT(bugprone-integer-division): octaves
            Tone(b, t0 + beat * 0.5 * static_cast<double>(k), beat * 1.5, Midi(root + 12 + n), Midi(root + 12 + n),
                 pluckAmp, 3.5, {1.0f, 0.4f, 0.15f, 0.05f}, kMusicRate);
        }
    }
    return b;
}

// One output file: name becomes the file name without its extension, and make builds the sound
// when called. rate must be the one make used for its buffer, or the sound plays at the wrong
// speed and pitch.
struct Item {
    const char* name;
    std::function<Buffer()> make;
    int rate = kRate;
};

// Only collects the recipes; no audio is computed until make is called, so building the list is
// cheap.
std::vector<Item> Items() {
    std::vector<Item> items;
    auto add = [&](const char* name, std::function<Buffer()> f, int rate = kRate) {
        items.push_back({name, std::move(f), rate});
    };

    // --- card game
    add("CardMove", [] {
        Buffer b = Make(0.16);
        Swish(b, 0, 0.16, 0.6f, 2500, 900, 22, 0.005, 2);
        return b;
    });
    add("CardFly", [] {
        Buffer b = Make(0.28);
        Swish(b, 0, 0.28, 0.6f, 1200, 4200, 9, 0.04, 3);
        return b;
    });
    add("CardFlip", [] {
        Buffer b = Make(0.14);
        Swish(b, 0, 0.07, 0.6f, 3000, 1500, 30, 0.003, 4);
        Swish(b, 0.05, 0.09, 0.5f, 2200, 1200, 35, 0.003, 5);
        return b;
    });
    add("CardSiteIn", [] {
        Buffer b = Make(0.4);
        Bell(b, 0, 76, 0.6f, 0.4);
        return b;
    });
    for (int step = 1; step <= 6; ++step) {
        static const char* names[] = {"CardSiteIn01", "CardSiteIn02", "CardSiteIn03",
                                      "CardSiteIn04", "CardSiteIn05", "CardSiteIn06"};
        static const double notes[] = {72, 74, 76, 79, 81, 84};  // a rising pentatonic series
        const double note = notes[step - 1];
        // The note is captured by value because the callable runs long after this loop iteration
        // has ended.
        add(names[step - 1], [note] {
            Buffer b = Make(0.45);
            Swish(b, 0, 0.1, 0.35f, 2500, 1000, 30, 0.003, 6);
            Bell(b, 0.01, note, 0.6f, 0.42);
            return b;
        });
    }
    add("CardErro", [] {
        Buffer b = Make(0.22);
        Tone(b, 0, 0.1, 180, 160, 0.5f, 12, {1.0f, 0.5f, 0.3f});
        Tone(b, 0.1, 0.12, 150, 130, 0.5f, 12, {1.0f, 0.5f, 0.3f});
        return b;
    });
    add("CardDraw1", [] {
        Buffer b = Make(0.18);
        Swish(b, 0, 0.18, 0.6f, 1800, 3500, 16, 0.01, 7);
        return b;
    });
    add("CardDraw3", [] {
        Buffer b = Make(0.3);
        // Each swish starts halfway through the one before, and the last ends at 0.28 s, within
        // the 0.3 s buffer.
        for (int i = 0; i < 3; ++i) Swish(b, i * 0.07, 0.14, 0.5f, 1800, 3500, 20, 0.005, 8 + i);
        return b;
    });
    add("Cardheap", [] {
        Buffer b = Make(0.45);
        for (int i = 0; i < 6; ++i) Swish(b, i * 0.05, 0.16, 0.4f, 1500, 2800, 22, 0.005, 12 + i);
        return b;
    });
    add("RecallCard", [] {
        Buffer b = Make(0.3);
        Swish(b, 0, 0.26, 0.5f, 4000, 1000, 10, 0.02, 20);
        Tone(b, 0.02, 0.25, 700, 420, 0.25f, 9);
        return b;
    });
    add("NewPuzzle", [] {
        Buffer b = Make(1.2);
        for (int i = 0; i < 10; ++i) Swish(b, i * 0.08, 0.14, 0.35f, 1800, 3200, 22, 0.005, 30 + i);
        Arpeggio(b, 0.0, {67, 72, 76}, 0.12, 0.35f, 0.5);
        return b;
    });
    add("NewDeal", [] {
        Buffer b = Make(1.0);
        for (int i = 0; i < 8; ++i) Swish(b, i * 0.08, 0.14, 0.35f, 1800, 3200, 22, 0.005, 50 + i);
        Arpeggio(b, 0.0, {72, 67}, 0.14, 0.3f, 0.4);
        return b;
    });
    add("SkipBtn", [] {
        Buffer b = Make(0.15);
        Tone(b, 0, 0.15, 900, 1300, 0.5f, 20);
        return b;
    });
    add("TapBtn", [] {
        Buffer b = Make(0.12);
        Tone(b, 0, 0.12, 1100, 900, 0.5f, 35, {1.0f, 0.2f});
        Swish(b, 0, 0.03, 0.2f, 4000, 3000, 80, 0.001, 60);
        return b;
    });
    add("TaskComplete", [] {
        Buffer b = Make(1.0);
        Arpeggio(b, 0, {72, 76, 79, 84}, 0.1, 0.5f, 0.6);
        return b;
    });
    add("CardAnimation", [] {
        // The win: a fanfare of rising bells over shimmering swishes, about 3 s.
        Buffer b = Make(3.2);
        Arpeggio(b, 0.0, {60, 64, 67, 72, 76, 79, 84}, 0.11, 0.45f, 0.7);
        Arpeggio(b, 0.9, {67, 72, 76, 79}, 0.16, 0.4f, 0.8);
        // A held chord under the bells, from 1.6 s to the end of the buffer. Its low decay and
        // softer attack make it swell in and linger rather than strike.
        for (double n : {72.0, 76.0, 79.0, 84.0})
            Tone(b, 1.6, 1.6, Midi(n), Midi(n), 0.16f, 1.6, {1.0f, 0.3f}, kRate, 0.05);
        for (int i = 0; i < 12; ++i) Swish(b, 0.2 + i * 0.22, 0.3, 0.12f, 3000, 6000, 10, 0.05, 70 + i);
        return b;
    });
    add("Magic", [] {
        Buffer b = Make(1.2);
        // The notes climb 84, 86, 88, 90, 92 and start over, 0.06 s apart, so the 0.3 s bells blur
        // into a shimmer.
        for (int i = 0; i < 14; ++i) Bell(b, i * 0.06, 84 + (i % 5) * 2, 0.22f, 0.3);
        Swish(b, 0, 1.1, 0.3f, 1500, 7000, 3, 0.2, 90);
        return b;
    });
    add("WinMedals", [] {
        Buffer b = Make(1.0);
        Arpeggio(b, 0, {76, 79, 84, 88}, 0.09, 0.45f, 0.6);
        return b;
    });
    add("Crown1", [] {
        Buffer b = Make(0.6);
        Bell(b, 0, 79, 0.6f, 0.6);
        return b;
    });
    add("Crown2", [] {
        Buffer b = Make(0.7);
        Arpeggio(b, 0, {79, 84}, 0.1, 0.55f, 0.6);
        return b;
    });
    add("Crown3", [] {
        Buffer b = Make(0.8);
        Arpeggio(b, 0, {79, 84, 88}, 0.1, 0.5f, 0.6);
        return b;
    });

    // --- rewards, coins and keys
    add("016_coin_in", [] {
        Buffer b = Make(0.35);
        Bell(b, 0, 88, 0.5f, 0.35);
        return b;
    });
    add("017_coin", [] {
        Buffer b = Make(0.4);
        Bell(b, 0, 86, 0.45f, 0.3);
        Bell(b, 0.06, 91, 0.45f, 0.34);
        return b;
    });
    add("014_coin_fishfood", [] {
        Buffer b = Make(0.5);
        Bell(b, 0, 84, 0.4f, 0.3);
        Bubbles(b, 0.05, 4, 500, 0.3f, 3);
        return b;
    });
    add("015_coin_fishfood_fly", [] {
        Buffer b = Make(0.4);
        Swish(b, 0, 0.35, 0.45f, 1500, 5000, 8, 0.05, 100);
        return b;
    });
    add("018_key_in", [] {
        Buffer b = Make(0.6);
        Tone(b, 0, 0.08, 2400, 2200, 0.4f, 40);
        Bell(b, 0.07, 81, 0.5f, 0.5);
        return b;
    });
    add("019_key", [] {
        Buffer b = Make(0.5);
        Bell(b, 0, 83, 0.45f, 0.3);
        Bell(b, 0.08, 88, 0.45f, 0.4);
        return b;
    });
    add("021_hint", [] {
        Buffer b = Make(0.5);
        Arpeggio(b, 0, {79, 83}, 0.09, 0.45f, 0.4);
        return b;
    });
    add("022_ornament_in", [] {
        Buffer b = Make(0.7);
        Swish(b, 0, 0.3, 0.4f, 800, 2500, 10, 0.03, 110);
        Bell(b, 0.2, 76, 0.45f, 0.5);
        return b;
    });
    add("023_fishcage_bar", [] {
        Buffer b = Make(0.4);
        // Only odd harmonics are present, which gives a hollow, bar-like ring.
        Tone(b, 0, 0.4, 300, 330, 0.5f, 8, {1.0f, 0.0f, 0.6f, 0.0f, 0.3f});
        return b;
    });
    add("025_gift_fishfood", [] {
        Buffer b = Make(0.8);
        Arpeggio(b, 0, {72, 79, 84}, 0.08, 0.4f, 0.5);
        Bubbles(b, 0.2, 5, 600, 0.25f, 9);
        return b;
    });
    add("012_cage_in", [] {
        Buffer b = Make(0.5);
        Tone(b, 0, 0.45, 220, 200, 0.5f, 7, {1.0f, 0.0f, 0.7f, 0.0f, 0.4f, 0.2f});
        return b;
    });
    add("DoublePointsAnim", [] {
        Buffer b = Make(0.9);
        Arpeggio(b, 0, {72, 76, 79, 84, 88}, 0.07, 0.4f, 0.5);
        return b;
    });
    add("DoublePointsIn", [] {
        Buffer b = Make(0.5);
        Swish(b, 0, 0.25, 0.4f, 1000, 4000, 12, 0.02, 120);
        Bell(b, 0.15, 84, 0.4f, 0.35);
        return b;
    });
    add("ProgressBarGoes", [] {
        Buffer b = Make(0.8);
        Tone(b, 0, 0.8, 400, 900, 0.35f, 2, {1.0f, 0.3f}, kRate, 0.05);
        return b;
    });
    add("RewardPanelIn", [] {
        Buffer b = Make(0.6);
        Swish(b, 0, 0.35, 0.45f, 800, 3000, 9, 0.04, 130);
        Bell(b, 0.25, 79, 0.35f, 0.35);
        return b;
    });
    add("RewardItemIn", [] {
        Buffer b = Make(0.4);
        Bell(b, 0, 84, 0.45f, 0.35);
        return b;
    });
    add("RewardBoxFly", [] {
        Buffer b = Make(0.5);
        Swish(b, 0, 0.45, 0.5f, 1000, 4500, 6, 0.06, 140);
        return b;
    });
    add("RewardBoxArrive", [] {
        Buffer b = Make(0.4);
        Tone(b, 0, 0.3, 160, 110, 0.6f, 14, {1.0f, 0.4f});
        Swish(b, 0, 0.1, 0.3f, 2000, 800, 30, 0.002, 141);
        return b;
    });
    add("RewardBoxJump", [] {
        Buffer b = Make(0.3);
        Tone(b, 0, 0.25, 300, 700, 0.5f, 10);
        return b;
    });
    add("RewardBoxOpen", [] {
        Buffer b = Make(1.0);
        Swish(b, 0, 0.2, 0.4f, 3000, 1000, 20, 0.002, 150);
        Arpeggio(b, 0.1, {72, 76, 79, 84}, 0.08, 0.4f, 0.6);
        return b;
    });
    add("UnlockEffect", [] {
        Buffer b = Make(1.0);
        Swish(b, 0, 0.9, 0.3f, 800, 6000, 3, 0.1, 160);
        Arpeggio(b, 0.3, {79, 84, 91}, 0.1, 0.35f, 0.5);
        return b;
    });
    add("OpenTheCage", [] {
        Buffer b = Make(0.8);
        Tone(b, 0, 0.2, 500, 250, 0.5f, 10, {1.0f, 0.0f, 0.5f});
        Arpeggio(b, 0.2, {76, 81, 88}, 0.09, 0.4f, 0.5);
        return b;
    });

    // --- aquarium
    add("fishfood", [] {
        Buffer b = Make(0.6);
        Bubbles(b, 0, 6, 450, 0.4f, 17);
        Swish(b, 0, 0.2, 0.2f, 3000, 1500, 15, 0.01, 170);
        return b;
    });
    add("FeedFish", [] {
        Buffer b = Make(0.5);
        Bubbles(b, 0, 5, 500, 0.4f, 19);
        return b;
    });
    add("FishfoodPop", [] {
        Buffer b = Make(0.2);
        Tone(b, 0, 0.12, 500, 1300, 0.5f, 25);
        return b;
    });
    add("AddNewFish", [] {
        Buffer b = Make(1.2);
        Bubbles(b, 0, 10, 400, 0.3f, 23);
        Arpeggio(b, 0.2, {72, 76, 79, 84}, 0.1, 0.35f, 0.6);
        return b;
    });
    add("FishPop", [] {
        Buffer b = Make(0.15);
        Tone(b, 0, 0.1, 400, 1100, 0.55f, 30);
        return b;
    });
    add("FishTurn", [] {
        Buffer b = Make(0.3);
        Swish(b, 0, 0.28, 0.4f, 500, 1200, 9, 0.05, 180);
        return b;
    });
    add("FishQuicken", [] {
        Buffer b = Make(0.4);
        Swish(b, 0, 0.38, 0.45f, 600, 2500, 7, 0.03, 190);
        return b;
    });
    add("FishHitCage", [] {
        Buffer b = Make(0.35);
        Tone(b, 0, 0.3, 260, 240, 0.5f, 12, {1.0f, 0.0f, 0.7f, 0.0f, 0.5f});
        return b;
    });
    add("FishCompassion", [] {
        Buffer b = Make(0.6);
        Tone(b, 0, 0.25, 600, 500, 0.35f, 5);
        Tone(b, 0.25, 0.3, 500, 420, 0.35f, 5);
        return b;
    });
    add("FishSwimming", [] {
        Buffer b = Make(0.6);
        Swish(b, 0, 0.55, 0.35f, 400, 900, 4, 0.15, 200);
        return b;
    });
    add("FishSwimmingBgm", [] {
        Buffer b = Make(2.0);
        for (int i = 0; i < 4; ++i) Swish(b, i * 0.45, 0.6, 0.25f, 300, 700, 4, 0.15, 210 + i);
        Bubbles(b, 0.3, 8, 350, 0.15f, 29);
        return b;
    });
    add("SceneBubble", [] {
        Buffer b = Make(0.7);
        Bubbles(b, 0, 8, 380, 0.35f, 31);
        return b;
    });
    add("SceneFishtank", [] {
        Buffer b = Make(1.5);
        Swish(b, 0, 1.4, 0.3f, 300, 800, 1.5, 0.3, 220);
        Bubbles(b, 0.2, 10, 350, 0.2f, 37);
        return b;
    });
    add("WaterDrop", [] {
        Buffer b = Make(0.3);
        Tone(b, 0, 0.2, 900, 1900, 0.5f, 18);
        return b;
    });
    add("001_bubble_BGM", [] {
        Buffer b = Make(3.0);
        // Six clusters whose base pitch rises from 300 to 400 Hz. A cluster lasts at most about
        // 0.35 s, so a short pause remains before the next one at 0.45 s.
        for (int i = 0; i < 6; ++i) Bubbles(b, i * 0.45, 5, 300 + 20 * i, 0.2f, 41 + static_cast<std::uint32_t>(i));
        return b;
    });

    // --- music (the scene controller loops them with a pause after each play)
    add(
        "HomeMusic",
        [] {
            // F major, calm: Fmaj7 Am7 Bbmaj7 C, 84 bpm, 6 bars.
            return Music(84, {{{0, 4, 7, 11}}, {{4, 7, 11, 14}}, {{5, 9, 12, 16}}, {{7, 11, 14, 17}}}, 6, 53,
                         {0, 2, 1, 3, 2, 1, 4, -1}, 0.08f, 0.16f);
        },
        kMusicRate);
    // Negative offsets place the later chords below the root, so the bass moves with them: -3 on
    // root 60 gives bass note 45. The rate passed to add has to be kMusicRate, since Music makes
    // its buffer at that rate.
    add(
        "GameMusic",
        [] {
            // C major, light: C Am F G, 100 bpm, 6 bars.
            return Music(100, {{{0, 4, 7}}, {{-3, 0, 4}}, {{-7, -3, 0}}, {{-5, -1, 2}}}, 6, 60,
                         {0, 1, 2, 3, 2, 1, 0, 4}, 0.07f, 0.15f);
        },
        kMusicRate);
    return items;
}

}  // namespace

int main(int argc, char** argv) {
    const std::filesystem::path assets = argc > 1 ? argv[1] : "assets";
    const std::filesystem::path dir = assets / "Audio";
    // Creates missing parent folders too and accepts a folder that already exists; the file
    // streams below would not create it.
    std::filesystem::create_directories(dir);
    std::size_t total = 0;
    for (const Item& item : Items()) {
        const auto samples = Finish(item.make());
        const std::string wav = engine::AudioClip::ToWav(samples, item.rate);
        // Binary mode matters on Windows, where text mode would expand newline bytes inside the
        // samples and corrupt the file.
        std::ofstream(dir / (std::string(item.name) + ".wav"), std::ios::binary) << wav;
        total += wav.size();
    }
    // Items() is called again just for its count, which synthesises nothing. The size is in whole
    // kilobytes, rounded down.
    std::printf("%zu items, %zu KB in %s\n", Items().size(), total / 1024, dir.string().c_str());
    return 0;
}
