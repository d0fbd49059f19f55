/*
 * Makes and reworks buffers of mono samples. The generators size a buffer from seconds and rate,
 * fill it sample by sample and soften its edges with shape; morse is built from tone and mixInto.
 * Mixing only adds, so sums can pass 1: normalise has to come before toPcm16, which clips whatever
 * lies beyond full scale. foldLoop belongs before normalise, because its crossfade changes the
 * levels. Nothing is kept between calls but a constant sine table.
 */
#include "game/audio/ClipSynth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <random>

namespace game::synth {

namespace {


// A sine by table: start-up makes millions of samples, and this is a few
// times quicker than the library's with an error far below 16-bit hearing.
float sine(double phase) {
    // The phase is in turns and must be at least 0 and below 1, which callers ensure by
    // subtracting its floor. The extra last entry gives the final slot a right-hand neighbour to
    // interpolate towards. A phase of 0.25 lands on entry 1024, the peak.
    constexpr std::size_t kSize = 4096;
    static const std::array<float, kSize + 1> table = [] {
        std::array<float, kSize + 1> t{};
        for (std::size_t i = 0; i <= kSize; ++i) t[i] = static_cast<float>(std::sin(2 * std::numbers::pi * static_cast<double>(i) / kSize));
        return t;
    }();
    const double at = phase * kSize;
    const auto i = static_cast<std::size_t>(at);
    const auto f = static_cast<float>(at - static_cast<double>(i));
    return table[i] + f * (table[i + 1] - table[i]);
}

// Rounds to the nearest sample and treats negative times as 0.
std::size_t count(float seconds, int rate) { return static_cast<std::size_t>(std::max(0.0f, seconds) * static_cast<float>(rate) + 0.5f); }

void shape(Samples& s, Envelope e, int rate) {
    // The fall is measured back from the end, so it has to fit the buffer. A rise that is too long
    // is just broken off: a 0.2 s attack on a 0.1 s sound gets about halfway up. A length of 0
    // skips its loop, so nothing is divided by zero.
    const std::size_t rise = count(e.attack, rate), fall = std::min(count(e.release, rate), s.size());
    for (std::size_t i = 0; i < std::min(rise, s.size()); ++i) s[i] *= static_cast<float>(i) / static_cast<float>(rise);
    for (std::size_t i = 0; i < fall; ++i) {
        const float x = static_cast<float>(i) / static_cast<float>(fall);  // 0 at the end, 1 where the fall begins
        s[s.size() - 1 - i] *= 0.5f - 0.5f * std::cos(std::numbers::pi_v<float> * x);
    }
}

}  // namespace

Samples pluck(float hz, float seconds, int rate, std::uint32_t seed, float damping) {
    Samples out(count(seconds, rate));
    // The loop delays by its line, half a sample for the averaging and the all-pass's share.
    const float period = static_cast<float>(rate) / hz - 0.5f;
    // Taking 0.1 off before the floor keeps the fraction between about 0.1 and 1.1, and so the
    // all-pass coefficient well away from 1, where it would ring on by itself. For 440 Hz at 22050
    // the period is 49.61, giving a line of 49 samples, a fraction of 0.61 and a coefficient of
    // about 0.24.
    const auto whole = static_cast<std::size_t>(std::floor(period - 0.1f));
    const float fraction = period - static_cast<float>(whole);
    const float a = (1 - fraction) / (1 + fraction);

    std::mt19937 random(seed);
    std::uniform_real_distribution<float> uniform(-1, 1);
    Samples line(whole);
    // A once-smoothed burst: a softer pick than raw noise.
    float last = 0;
    for (float& v : line) v = last = 0.5f * (last + uniform(random));
    // A constant offset passes through the averaging unchanged and would outlast the string's
    // overtones, so it is removed before the loop starts.
    float mean = 0;
    for (float v : line) mean += v / static_cast<float>(whole);
    for (float& v : line) v -= mean;

    std::size_t at = 0;
    float previous = 0, apIn = 0, apOut = 0;
    for (float& o : out) {
        // Each slot is heard before it is rewritten for the next trip round. Averaging neighbours
        // takes more from high tones than from low ones, so the string dulls as it fades; the
        // all-pass adds delay without changing loudness.
        o = line[at];
        const float averaged = damping * 0.5f * (o + previous);
        previous = o;
        apOut = a * averaged + apIn - a * apOut;
        apIn = averaged;
        line[at] = apOut;
        at = (at + 1) % whole;
    }
    // No attack, since the pick itself is the start of the sound.
    shape(out, {0, std::min(0.3f, seconds)}, rate);
    return out;
}

Samples tone(float hz, float toHz, float seconds, int rate, Wave wave, Envelope envelope, float tremolo) {
    Samples out(count(seconds, rate));
    // An exponential glide sounds even to the ear across the whole sweep.
    const double glide = std::pow(static_cast<double>(toHz) / hz, 1.0 / static_cast<double>(std::max<std::size_t>(out.size(), 1)));
    const double wobble = static_cast<double>(tremolo) / rate;
    double f = hz, phase = 0, wobblePhase = 0;
    for (float& o : out) {
        // The phase is summed step by step instead of worked out from the time, so a gliding pitch
        // never makes the wave jump. Taking off the floor keeps it in the range sine needs.
        phase += f / rate;
        phase -= std::floor(phase);
        // The factors multiply up to toHz / hz over the whole buffer: from 400 to 800 Hz in 4
        // samples each step is the fourth root of 2.
        f *= glide;
        const auto p = static_cast<float>(phase);
        // The triangle is 1 at phase 0, 0 at a quarter, -1 at a half and 0 again at three
        // quarters.
        float v = wave == Wave::Sine ? sine(phase) : 4 * std::fabs(p - 0.5f) - 1;
        if (tremolo > 0) {
            // The factor swings between 0.5 and 1, so tremolo only ever lowers the level.
            v *= 0.75f + 0.25f * sine(wobblePhase);
            wobblePhase += wobble;
            wobblePhase -= std::floor(wobblePhase);
        }
        o = v;
    }
    shape(out, envelope, rate);
    return out;
}

Samples noise(float hz, float toHz, float seconds, int rate, Filter filter, float q, Envelope envelope, float crackle,
              std::uint32_t seed) {
    Samples out(count(seconds, rate));
    std::minstd_rand random(seed);
    std::uniform_real_distribution<float> uniform(-1, 1), chance(0, 1);
    // A state-variable filter: stable for corners below a sixth of the rate.
    float low = 0, band = 0, burst = 0;
    // A higher q means less damping and a sharper resonance; the floor of 0.5 limits the damping
    // to 2.
    const float damp = 1 / std::max(q, 0.5f);
    const double glide = std::pow(static_cast<double>(toHz) / hz, 1.0 / static_cast<double>(std::max<std::size_t>(out.size(), 1)));
    double corner = hz;
    float k = 0;
    for (std::size_t i = 0; i < out.size(); ++i) {
        // A level corner needs its coefficient only once; a glide works it out anew for each
        // sample.
        if (i == 0 || glide != 1) {
            // The corner is held to a sixth of the rate, 3675 Hz at 22050, where k reaches its
            // largest value of 1.
            k = 2 * std::sin(std::numbers::pi_v<float> * std::min(static_cast<float>(corner), static_cast<float>(rate) / 6) /
                             static_cast<float>(rate));
            corner *= glide;
        }
        float in = uniform(random);
        // Crackle is a chance in percent per sample: 2 starts about 441 sparks a second at 22050
        // Hz. A new spark sets the level back to 1 instead of adding to the old one, and between
        // sparks the noise fades towards silence.
        if (crackle > 0) {
            // Sparks: short bursts that fade within a few milliseconds.
            if (chance(random) < crackle * 0.01f) burst = 1;
            burst *= 0.995f;
            in *= burst;
        }
        // The order matters: low uses the band of the sample before, high uses the new low, and
        // band uses the new high. All three are kept up whichever one is put out.
        low += k * band;
        const float high = in - low - damp * band;
        band += k * high;
        out[i] = filter == Filter::Low ? low : filter == Filter::Band ? band : high;
    }
    shape(out, envelope, rate);
    return out;
}

std::string_view morseCode(char letter) {
    static constexpr std::array<std::string_view, 26> kLetters{
        ".-",   "-...", "-.-.", "-..",  ".",   "..-.", "--.",  "....", "..",   ".---", "-.-",  ".-..", "--",
        "-.",   "---",  ".--.", "--.-", ".-.", "...",  "-",    "..-",  "...-", ".--",  "-..-", "-.--", "--.."};
    static constexpr std::array<std::string_view, 10> kDigits{"-----", ".----", "..---", "...--", "....-",
                                                              ".....", "-....", "--...", "---..", "----."};
    if (letter >= 'A' && letter <= 'Z') return kLetters[static_cast<std::size_t>(letter - 'A')];
    if (letter >= 'a' && letter <= 'z') return kLetters[static_cast<std::size_t>(letter - 'a')];
    if (letter >= '0' && letter <= '9') return kDigits[static_cast<std::size_t>(letter - '0')];
    return {};
}

// Each step skips the element and one unit of gap: "..-." starts at 0, 2, 4 and 8 with lengths 1,
// 1, 3 and 1.
std::vector<MorseElement> morseElements(std::string_view code) {
    std::vector<MorseElement> out;
    int at = 0;
    for (char c : code) {
        const int units = c == '-' ? 3 : 1;
        out.push_back({at, units});
        at += units + 1;
    }
    return out;
}

Samples morse(std::string_view code, float hz, float unit, int rate) {
    Samples out;
    for (const MorseElement& e : morseElements(code)) {
        const float length = static_cast<float>(e.units) * unit;
        mixInto(out, tone(hz, hz, length, rate, Wave::Sine, {0.006f, 0.006f}),
                count(static_cast<float>(e.start) * unit, rate), 1);
    }
    return out;
}

void mixInto(Samples& mix, const Samples& part, std::size_t at, float gain) {
    // A start beyond the present end leaves zeros in between, which is how rests become silence.
    if (mix.size() < at + part.size()) mix.resize(at + part.size());
    for (std::size_t i = 0; i < part.size(); ++i) mix[at + i] += gain * part[i];
}

void foldLoop(Samples& mix, std::size_t length) {
    if (mix.size() <= length) {
        mix.resize(length);
        return;
    }
    // A tail longer than the loop is used only for its first length samples, and the rest is
    // dropped.
    const std::size_t fade = std::min(mix.size() - length, length);
    for (std::size_t i = 0; i < fade; ++i) {
        // The start begins as pure tail and turns into itself. With 10 samples folded to 8, sample
        // 0 becomes old sample 8 and sample 1 is half itself and half old sample 9, so going from
        // sample 7 back to 0 continues the sound as it was made.
        const float w = static_cast<float>(i) / static_cast<float>(fade);
        mix[i] = mix[i] * w + mix[length + i] * (1 - w);
    }
    mix.resize(length);
}

void normalise(Samples& mix, float peak) {
    float top = 0;
    for (float v : mix) top = std::max(top, std::fabs(v));
    // An empty or silent mix has no peak to divide by.
    if (top <= 0) return;
    for (float& v : mix) v *= peak / top;
}

std::vector<std::int16_t> toPcm16(const Samples& mix) {
    // The half added or taken off turns the cast's cut towards zero into rounding. Full scale maps
    // to 32767 and -32767, so -32768 does not occur.
    std::vector<std::int16_t> out(mix.size());
    for (std::size_t i = 0; i < mix.size(); ++i)
        out[i] = static_cast<std::int16_t>(std::clamp(mix[i], -1.0f, 1.0f) * 32767 + (mix[i] < 0 ? -0.5f : 0.5f));
    return out;
}

std::uint32_t seedOf(std::string_view name) {
    // This is the 32-bit FNV-1a hash, which relies on unsigned overflow wrapping. The cast gives
    // letters beyond ASCII the same value whether char is signed or not. Changing the hash would
    // change the sound of every noise and pluck.
    std::uint32_t h = 2166136261u;
    for (char c : name) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h;
}

}  // namespace game::synth
