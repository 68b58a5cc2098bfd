// A small synthesiser. Its WAV files also serve under ".mp3" names, since the audio engine goes by the content.
#pragma once

#include <span>
#include <string_view>

#include "base/byte_reader.h"

namespace sample {

enum class Wave { Sine, Triangle, Pluck, Noise };

// Swells for `attack` seconds, then dies away. The pitch of noise is the top of its band.
struct Tone {
    Wave wave = Wave::Sine;
    double start = 0, seconds = 0.2;
    double hertz = 440;
    double endHertz = 0;  // the pitch glides there, unless it is 0
    double volume = 0.4;
    double attack = 0.005;
};

Bytes MakeSound(std::span<const Tone> tones);

enum class Effect { Click, Coin, Step, Swing, Hit, Hurt, Death, Cast, Heal, Fire, Ice, Thunder, Fanfare };

// `semitones` shifts the pitch, so that one effect gives many sounds.
Bytes MakeEffect(Effect effect, int semitones = 0);

// Plucked notes over a soft bass. A note is a name and an octave, with its beats unless 1: "D4 F#4:0.5 -:0.5 A4:2",
// where "-" is a rest.
Bytes MakeTune(std::string_view melody, std::string_view bass, double beatsPerMinute);

}  // namespace sample
