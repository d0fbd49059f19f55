#pragma once
// The sound makers behind the game's clips: plucked strings, Morse letters,
// tones, filtered noise. Each writes mono floats (about -1 to 1) at a given
// rate and is deterministic: the same recipe always gives the same samples.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace game::synth {

using Samples = std::vector<float>;

// How a part swells in and dies away: a linear rise over `attack` seconds, a
// hold, and a cosine fall over the last `release` seconds.
struct Envelope {
    float attack = 0.005f;
    float release = 0.02f;
};

// A plucked string (Karplus-Strong) at exactly `hz`: the loop's fractional
// delay is made up by an all-pass, so the pitch does not snap to whole samples.
Samples pluck(float hz, float seconds, int rate, std::uint32_t seed, float damping = 0.996f);

enum class Wave { Sine, Triangle };
// A tone gliding from `hz` to `toHz`, with `tremolo` Hz of half-depth loudness wobble (0: none).
Samples tone(float hz, float toHz, float seconds, int rate, Wave wave, Envelope envelope, float tremolo = 0);

enum class Filter { Low, Band, High };
// White noise through a resonant filter whose corner glides from `hz` to
// `toHz`; `crackle` above 0 keeps only that share of sparse bursts (sparks).
Samples noise(float hz, float toHz, float seconds, int rate, Filter filter, float q, Envelope envelope,
              float crackle, std::uint32_t seed);

// International Morse for one letter or digit: "..-." for 'F'; empty when there is none.
std::string_view morseCode(char letter);
// When each element of a Morse letter starts and ends, in units (a dot is one
// unit, a dash three, one unit between elements).
struct MorseElement {
    int start = 0;
    int units = 0;
};
std::vector<MorseElement> morseElements(std::string_view code);
// The letter as tones of `hz`, one unit `unit` seconds long, edges softened.
Samples morse(std::string_view code, float hz, float unit, int rate);

// Adds `part` into `mix` from sample `at`, scaled by `gain`, growing `mix` as needed.
void mixInto(Samples& mix, const Samples& part, std::size_t at, float gain);
// Folds everything past `length` samples back over the start with a crossfade,
// so the clip loops without a click, and cuts it to `length`.
void foldLoop(Samples& mix, std::size_t length);
// Scales so the loudest sample reaches `peak`; silence stays silence.
void normalise(Samples& mix, float peak);
std::vector<std::int16_t> toPcm16(const Samples& mix);

// A stable seed from a clip's name, so each clip has its own noise.
std::uint32_t seedOf(std::string_view name);

}  // namespace game::synth
