/*
 * Synthesizes sound effects and tunes and returns them as WAV files. Effects come from a table of
 * tones, tunes from two voices written as notes; both become a list of Tone that MakeSound adds up
 * in one buffer of doubles. The sum is limited and turned into 16 bit samples at the very end, so
 * tones may overlap in any order.
 */
#include "sample/kit/sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/byte_writer.h"
#include "base/string_util.h"
#include "sample/kit/canvas.h"

namespace sample {
namespace {

constexpr uint32_t kSampleRate = 22'050;
constexpr double kTurn = 2 * std::numbers::pi;

// Mono, 16 bits a sample.
struct WavFormat {
    // These fields go into the file as they lie in memory: 16 bytes without padding, so their
    // order and sizes are fixed. The two byte counts assume one channel.
    uint16_t encoding = 1;  // PCM
    uint16_t channels = 1;
    uint32_t sampleRate = kSampleRate;
    uint32_t bytesPerSecond = kSampleRate * sizeof(int16_t);
    uint16_t bytesPerSample = sizeof(int16_t);
    uint16_t bitsPerSample = 16;
};

size_t SampleAt(double seconds) { return static_cast<size_t>(seconds * kSampleRate); }

// Twelve semitones double the pitch. 0 stays 0, which MakeEffect needs, because an endHertz of 0
// means no glide.
double Transposed(double hertz, int semitones) { return hertz * std::exp2(semitones / 12.0); }

void Mix(const Tone& tone, std::span<double> samples) {
    // The factor for one sample, which spreads the glide over the tone: 900 to 600 Hz in 1323
    // samples gives about 0.99969. The phase is summed up step by step, so a changing pitch does
    // not make the wave jump.
    const double glide = tone.endHertz > 0 ? std::pow(tone.endHertz / tone.hertz, 1.0 / samples.size()) : 1;
    double hertz = tone.hertz;
    double phase = 0;
    double noise = 0;
    Dice dice(static_cast<uint64_t>(tone.hertz));
    for (size_t i = 0; i < samples.size(); ++i) {
        const double left = 1 - static_cast<double>(i) / samples.size();
        const double step = kTurn * hertz / kSampleRate;
        double value = 0;
        switch (tone.wave) {
            case Wave::Sine: value = std::sin(phase); break;
            case Wave::Triangle: value = std::asin(std::sin(phase)) * 2 / std::numbers::pi; break;
            // A string's overtones fade before its fundamental.
            case Wave::Pluck: value = std::sin(phase + 1.4 * left * left * left * std::sin(phase)) * left; break;
            // A low-pass filter: the value moves towards a random one by the fraction `step`, so a
            // lower pitch sounds duller. 420 Hz gives about 0.12; 4000 Hz would give 1.14 and is
            // held at 1, which is unfiltered noise.
            case Wave::Noise: value = noise += (dice.Between(-2, 2) - noise) * std::min(step, 1.0); break;
        }
        // The added 1 avoids a division by zero: without an attack the first sample has full
        // strength. The squared `left` below lets the tone die away by its end.
        const double swell = std::min(1.0, (i + 1) / (tone.attack * kSampleRate + 1));
        samples[i] += value * tone.volume * swell * left * left;
        phase += step;
        hertz *= glide;
    }
}

std::vector<Tone> Arpeggio(Wave wave, std::initializer_list<double> pitches, double spacing, double seconds) {
    std::vector<Tone> tones;
    for (const double hertz : pitches) tones.push_back({wave, spacing * tones.size(), seconds, hertz, 0, 0.25});
    return tones;
}

std::vector<Tone> TonesOf(Effect effect) {
    using enum Wave;
    // The numbers are start, seconds, hertz, endHertz, volume and attack.
    switch (effect) {
        case Effect::Click: return {{Triangle, 0, 0.06, 900, 600, 0.35}};
        case Effect::Coin: return Arpeggio(Sine, {1568, 2093}, 0.07, 0.25);
        case Effect::Step: return {{Noise, 0, 0.09, 420, 160, 0.35}};
        case Effect::Swing: return {{Noise, 0, 0.22, 500, 2600, 0.4, 0.08}};
        case Effect::Hit: return {{Noise, 0, 0.12, 2200, 400, 0.35}, {Sine, 0, 0.16, 170, 60, 0.5}};
        case Effect::Hurt: return {{Triangle, 0, 0.2, 300, 170, 0.45, 0.02}, {Noise, 0, 0.07, 900, 0, 0.2}};
        case Effect::Death: return {{Triangle, 0, 0.65, 260, 70, 0.45, 0.03}, {Noise, 0.35, 0.25, 300, 90, 0.5}};
        case Effect::Cast: return {{Sine, 0, 0.45, 330, 990, 0.35, 0.12}, {Sine, 0.05, 0.45, 495, 1485, 0.2, 0.12}};
        case Effect::Heal: return Arpeggio(Sine, {523, 659, 784, 1047}, 0.08, 0.4);
        case Effect::Fire: return {{Noise, 0, 0.6, 1100, 220, 0.55, 0.06}, {Sine, 0, 0.35, 110, 55, 0.3}};
        case Effect::Ice: return Arpeggio(Pluck, {2349, 1760, 2637, 1976}, 0.045, 0.25);
        case Effect::Thunder: return {{Noise, 0, 0.14, 4000, 1200, 0.35}, {Noise, 0.04, 0.8, 420, 60, 0.9, 0.02}};
        case Effect::Fanfare: return Arpeggio(Pluck, {392, 523, 659, 784, 1047}, 0.11, 0.7);
    }
    return {};
}

double PitchOf(std::string_view note) {
    constexpr std::string_view kSemitones = "C D EF G A B";
    constexpr int kConcertA = 4 * 12 + 9;
    // The position is the semitone above C, with blanks for the black keys. F#3 gives 36 + 5 + 1 -
    // 57 = -15, or about 185 Hz.
    const size_t letter = kSemitones.find(note.substr(0, 1));
    if (note.size() < 2 || letter == std::string_view::npos || !IsAsciiDigit(note.back())) {
        throw std::runtime_error("Not a note: " + std::string(note));
    }
    const int accidental = (note[1] == '#') - (note[1] == 'b');
    return Transposed(440, (note.back() - '0') * 12 + static_cast<int>(letter) + accidental - kConcertA);
}

// Each note rings on for `voice.seconds` after its beats.
void AddVoice(std::vector<Tone>& tones, std::string_view notes, double beatSeconds, const Tone& voice) {
    double time = 0;
    for (const std::string_view word : SplitText(notes, ' ')) {
        if (word.empty()) continue;
        const auto fields = SplitText(word, ':');
        const double seconds = beatSeconds * (fields.size() > 1 ? ParseFloat(fields[1]) : 1);
        if (fields[0] != "-") {
            tones.push_back(
                {voice.wave, time, seconds + voice.seconds, PitchOf(fields[0]), 0, voice.volume, voice.attack});
        }
        // Rests move the time on too. With beats of 0.5 seconds, "C4 -:2 E4" starts E4 at 1.5.
        time += seconds;
    }
}

}  // namespace

Bytes MakeSound(std::span<const Tone> tones) {
    std::vector<double> mix;
    for (const Tone& tone : tones) {
        const size_t start = SampleAt(tone.start);
        const size_t count = SampleAt(tone.seconds);
        mix.resize(std::max(mix.size(), start + count));
        Mix(tone, std::span(mix).subspan(start, count));
    }
    std::vector<int16_t> samples;
    // tanh bends loud sums instead of letting them overflow: 1.5 becomes about 0.905, or 29659.
    for (const double value : mix) samples.push_back(static_cast<int16_t>(std::tanh(value) * INT16_MAX));
    const ByteView data(reinterpret_cast<const uint8_t*>(samples.data()), samples.size() * sizeof(int16_t));

    // Built first because the RIFF header needs its size: 36 bytes plus the samples.
    ByteWriter body;
    body.WriteText("WAVEfmt ").Write<uint32_t>(sizeof(WavFormat)).Write(WavFormat{});
    body.WriteText("data").Write(static_cast<uint32_t>(data.size())).WriteBytes(data);
    return ByteWriter().WriteText("RIFF").Write(static_cast<uint32_t>(body.Size())).WriteBytes(body.View()).Take();
}

Bytes MakeEffect(Effect effect, int semitones) {
    std::vector<Tone> tones = TonesOf(effect);
    for (Tone& tone : tones) {
        tone.hertz = Transposed(tone.hertz, semitones);
        tone.endHertz = Transposed(tone.endHertz, semitones);
    }
    return MakeSound(tones);
}

Bytes MakeTune(std::string_view melody, std::string_view bass, double beatsPerMinute) {
    const double beatSeconds = 60 / beatsPerMinute;
    std::vector<Tone> tones;
    AddVoice(tones, melody, beatSeconds, {.wave = Wave::Pluck, .seconds = 0.8, .volume = 0.26});
    AddVoice(tones, bass, beatSeconds, {.wave = Wave::Sine, .seconds = 0.5, .volume = 0.2, .attack = 0.08});
    return MakeSound(tones);
}

}  // namespace sample
