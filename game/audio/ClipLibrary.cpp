/*
 * Turns JSON recipes into audio clips and stores them by name. loadInto gives each recipe its own
 * Recipe, a reader that reports problems and remembers that one occurred, and make builds the clip
 * from the first source it finds: voice, then morse, then parts. A voice comes back as read from
 * its file plus a caption; the other two go through length, peak and PCM conversion in that order.
 * A recipe that yields no clip is skipped and the loop goes on. voices reads the same file on its
 * own and makes no sound.
 */
#include "game/audio/ClipLibrary.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>

#include "game/audio/ClipSynth.h"
#include "game/audio/WavFile.h"

namespace game {

namespace {

using nlohmann::json;
namespace s = synth;

// Reads one recipe, reporting each problem as "<file>: clip "<name>" field: ...".
struct Recipe {
    const json& j;
    std::string where;
    const eng::ContentReport& report;
    int rate;
    // Cleared by fail and never set again, so reading can go on after the first problem and report
    // further ones.
    bool ok = true;

    void fail(const std::string& field, const std::string& what) {
        report(where + " field \"" + field + "\": " + what);
        ok = false;
    }
    float number(const json& from, const char* key, float fallback) {
        if (!from.contains(key)) return fallback;
        if (!from[key].is_number()) {
            fail(key, "needs a number");
            return fallback;
        }
        return from[key].get<float>();
    }
    // A missing key or a wrong type gives the fallback, so fallbacks have to be above 0
    // themselves, or a field nobody wrote would be reported.
    float positive(const json& from, const char* key, float fallback) {
        const float v = number(from, key, fallback);
        if (!(v > 0)) fail(key, "needs a number above 0");
        return v > 0 ? v : fallback;
    }
    std::string text(const json& from, const char* key) {
        if (!from.contains(key)) return {};
        if (!from[key].is_string()) fail(key, "needs a text");
        return from[key].is_string() ? from[key].get<std::string>() : std::string();
    }
    // Rounds to the nearest sample: 0.2 s at 22050 Hz is 4410.
    std::size_t sample(float seconds) const { return static_cast<std::size_t>(std::lround(seconds * static_cast<float>(rate))); }
};

// "A3", "C#4", "Bb2": the note's frequency in Hz; nothing for anything else.
std::optional<float> noteHz(std::string_view note) {
    // Indexed by letter, so A comes first although the semitones count from C, where each octave
    // begins.
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return std::nullopt;
    int semitone = kSemitones[note[0] - 'A'];
    std::size_t at = 1;
    if (note[at] == '#') ++semitone, ++at;
    else if (note[at] == 'b') --semitone, ++at;
    // The length is tested first, so "C#" without an octave is refused before the character after
    // the sharp is read.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') return std::nullopt;
    // MIDI numbering, where A4 is 69 and sounds at 440 Hz. A3 gives 12 * 4 + 9 = 57, an octave
    // below, so 220 Hz; Bb2 gives 12 * 3 + 10 = 46, about 116.5 Hz.
    const int midi = 12 * (note[at] - '0' + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

s::Envelope envelope(Recipe& r, const json& part, float seconds) {
    // The release is capped at the part's length: a 0.01 s part with the default release falls
    // over its whole 0.01 s.
    return {r.number(part, "attack", 0.005f), std::min(seconds, r.number(part, "release", 0.02f))};
}

// One part of a layered clip: a tone, filtered noise, a pluck or a run of notes.
s::Samples part(Recipe& r, const json& p, const std::string& name, std::size_t index) {
    const float seconds = r.positive(p, "seconds", 0.2f);
    // The index keeps two noise parts of one clip from running through the same random sequence.
    const std::uint32_t seed = s::seedOf(name) + static_cast<std::uint32_t>(index);
    // The first key found decides the kind, in the order tone, noise, pluck, notes; a part with
    // both tone and noise is a tone and its noise is ignored.
    if (p.contains("tone")) {
        const float hz = r.positive(p, "tone", 440);
        const std::string wave = r.text(p, "wave");
        if (!wave.empty() && wave != "sine" && wave != "triangle") r.fail("wave", "is \"sine\" or \"triangle\", not \"" + wave + "\"");
        // Without "to" the target is the starting pitch itself, so the tone holds level.
        return s::tone(hz, r.positive(p, "to", hz), seconds, r.rate, wave == "triangle" ? s::Wave::Triangle : s::Wave::Sine,
                       envelope(r, p, seconds), r.number(p, "tremolo", 0));
    }
    if (p.contains("noise")) {
        const float hz = r.positive(p, "noise", 1000);
        const std::string filter = r.text(p, "filter");
        if (!filter.empty() && filter != "low" && filter != "band" && filter != "high")
            r.fail("filter", "is \"low\", \"band\" or \"high\", not \"" + filter + "\"");
        const s::Filter f = filter == "band" ? s::Filter::Band : filter == "high" ? s::Filter::High : s::Filter::Low;
        return s::noise(hz, r.positive(p, "to", hz), seconds, r.rate, f, r.positive(p, "q", 0.7f), envelope(r, p, seconds),
                        r.number(p, "crackle", 0), seed);
    }
    if (p.contains("pluck")) return s::pluck(r.positive(p, "pluck", 110), seconds, r.rate, seed);
    if (p.contains("notes")) {
        // Notes one beat apart, "-" a rest; each rings for `seconds`.
        const float beat = r.positive(p, "beat", 0.5f);
        // Plucked is the default: any voice text other than "tone" gives strings.
        const bool plucked = r.text(p, "voice") != "tone";
        s::Samples out;
        // Counts beats, not sounded notes. Rests and unreadable notes advance it too, so what
        // follows keeps its place: with a beat of 0.5 the third entry starts at 1 s even if the
        // second is "-".
        std::size_t n = 0;
        const std::string notes = r.text(p, "notes");
        for (std::size_t at = 0; at < notes.size();) {
            // The last note has no space after it, so find returns npos and min turns that into
            // the end of the text; at then lands past the end and stops the loop.
            const std::size_t end = std::min(notes.find(' ', at), notes.size());
            const std::string_view note(notes.data() + at, end - at);
            at = end + 1;
            // Two spaces in a row leave an empty piece, which takes up no beat.
            if (note.empty()) continue;
            if (note != "-") {
                const std::optional<float> hz = noteHz(note);
                if (!hz) r.fail("notes", "\"" + std::string(note) + "\" is no note (A3, C#4, Bb2 or -)");
                else
                    s::mixInto(out,
                               plucked ? s::pluck(*hz, seconds, r.rate, seed + static_cast<std::uint32_t>(n))
                                       : s::tone(*hz, *hz, seconds, r.rate, s::Wave::Sine, {0.05f, seconds * 0.8f}),
                               r.sample(beat * static_cast<float>(n)), 1);
            }
            ++n;
        }
        return out;
    }
    r.fail("parts", "part " + std::to_string(index + 1) + " is none of tone, noise, pluck, notes");
    return {};
}

// The clip a recipe describes, captions and all; nothing when the recipe is unusable.
std::optional<eng::AudioClip> make(Recipe& r, const std::string& name, const eng::ContentFolder& content) {
    const json& j = r.j;
    eng::AudioClip clip;
    clip.sampleRate = r.rate;
    s::Samples mix;
    // The sound comes from a file named after the clip, so a clip called hello reads
    // sounds/voices/hello.wav; the recipe's words serve only as the caption. This path returns
    // early, so "seconds", "loop" and "peak" do not touch a voice.
    if (j.contains("voice")) {
        const std::string words = r.text(j, "voice");
        const std::string relative = std::string(ClipLibrary::kVoiceFolder) + "/" + name + ".wav";
        const auto file = content.file(relative);
        // This text stands when content.file gives no path, since readWav is then not called.
        std::string error = "is not a file inside the content folder";
        std::optional<eng::AudioClip> voice = file ? readWav(*file, error) : std::nullopt;
        if (!voice) {
            r.fail("voice", content.display(relative) + " " + error + " (make it with scripts/make-voices.sh)");
            return std::nullopt;
        }
        voice->captions.push_back({0, voice->length() + ClipLibrary::kVoiceLinger, words});
        return voice;
    }
    if (j.contains("morse")) {
        const std::string letter = r.text(j, "morse");
        // Anything but a single character becomes an empty code, so it takes the same error path
        // as a character that has no Morse.
        const std::string_view code = letter.size() == 1 ? s::morseCode(letter[0]) : std::string_view{};
        if (code.empty()) {
            r.fail("morse", "needs one letter or digit, not \"" + letter + "\"");
            return std::nullopt;
        }
        const float unit = r.positive(j, "unit", 0.12f);
        mix = s::morse(code, r.positive(j, "tone", 600), unit, r.rate);
        // Dots and dashes appear as they sound; the letter once the last has.
        std::string shown;
        // There is one element for each character of code, in order, which lets the loop use the
        // same index for both.
        const std::vector<s::MorseElement> elements = s::morseElements(code);
        for (std::size_t i = 0; i < elements.size(); ++i) {
            shown += std::string(i ? " " : "") + (code[i] == '-' ? "\u2013" : "\u2022");
            // Each caption lasts until the next element starts, gap included, so the text never
            // blinks. For "..-." at 0.12 s a unit, the dash starts at 4 units and the last dot at
            // 8, so the third caption runs from 0.48 to 0.96 s; the last one ends with its tone at
            // 9 units, 1.08 s.
            const float start = static_cast<float>(elements[i].start) * unit;
            const float end = i + 1 < elements.size() ? static_cast<float>(elements[i + 1].start) * unit
                                                      : static_cast<float>(elements[i].start + elements[i].units) * unit;
            clip.captions.push_back({start, end, shown});
        }
        // A code that got this far is not empty, so there is at least one caption to take the end
        // from.
        const float done = clip.captions.back().end;
        clip.captions.push_back({done, done + ClipLibrary::kMorseLetterSeconds, shown + "  " + letter});
    } else if (j.contains("parts") && j["parts"].is_array() && !j["parts"].empty()) {
        for (std::size_t i = 0; i < j["parts"].size(); ++i) {
            const json& p = j["parts"][i];
            if (!p.is_object()) {
                r.fail("parts", "part " + std::to_string(i + 1) + " needs an object");
                continue;
            }
            // Parts add up where they overlap, and the mix grows to the end of the latest one. A
            // part that failed may still be mixed in here; the test of ok below throws the whole
            // mix away.
            s::mixInto(mix, part(r, p, name, i), r.sample(r.number(p, "at", 0)), r.number(p, "gain", 1));
        }
    } else {
        r.fail("parts", "needs a list of parts (or \"morse\", or \"voice\")");
        return std::nullopt;
    }
    // Tested after the loop rather than inside it, so one load reports the problems of all the
    // parts.
    if (!r.ok) return std::nullopt;

    // Without "seconds" the clip ends with its latest part. With it, a loop folds its tail back
    // over the start, while any other clip is cut there or padded with silence.
    if (j.contains("seconds")) {
        const std::size_t length = r.sample(r.positive(j, "seconds", 1));
        if (j.value("loop", false)) s::foldLoop(mix, length);
        else mix.resize(length);
    }
    // Done after the length is settled, so a loud tail that was cut off does not hold down the
    // part that is kept.
    s::normalise(mix, std::clamp(r.number(j, "peak", 0.7f), 0.0f, 1.0f));
    clip.samples = s::toPcm16(mix);
    // A Morse clip can have this caption as well; it is added after those of its elements.
    if (const std::string caption = r.text(j, "caption"); !caption.empty())
        clip.captions.push_back({0, r.positive(j, "captionSeconds", clip.length()), caption});
    // A part whose notes are all rests mixes in nothing, so without "seconds" such a recipe ends
    // up here.
    if (clip.samples.empty()) {
        r.fail("seconds", "the clip has no sound");
        return std::nullopt;
    }
    return clip;
}

}  // namespace

std::size_t ClipLibrary::loadInto(eng::Audio& audio, const eng::ContentReport& report) const {
    // Content without sounds (a test's small folder) is silent, not broken.
    if (const auto recipes = content_.file(kRecipes); !recipes || !std::filesystem::exists(*recipes)) return 0;
    const std::optional<json> file = content_.readJson(kRecipes, report);
    if (!file) return 0;
    const std::string shown = content_.display(kRecipes);
    if (!file->is_object() || !file->contains("clips") || !(*file)["clips"].is_object()) {
        report(shown + ": needs an object \"clips\" of recipes by clip name");
        return 0;
    }
    // One rate serves every made clip; a voice keeps the one readWav gives it.
    const int rate = file->value("sampleRate", kDefaultRate);
    std::size_t made = 0;
    for (const auto& [name, recipe] : (*file)["clips"].items()) {
        // Holds references to the recipe and the report, so it must not outlive this pass of the
        // loop.
        Recipe r{recipe, shown + ": clip \"" + name + "\"", report, rate};
        if (!recipe.is_object()) {
            report(r.where + ": needs an object");
            continue;
        }
        // An empty result needs no message here, because make has already reported why.
        if (std::optional<eng::AudioClip> clip = make(r, name, content_)) {
            audio.setClip(name, std::move(*clip));
            ++made;
        }
    }
    return made;
}

std::vector<std::pair<std::string, std::string>> ClipLibrary::voices(const eng::ContentReport& report) const {
    std::vector<std::pair<std::string, std::string>> out;
    const std::optional<json> file = content_.readJson(kRecipes, report);
    if (!file || !file->contains("clips")) return out;
    // The json type keeps object keys sorted, so the list comes in name order whatever the order
    // in the file. Recipes without a text voice are passed over without a report.
    for (const auto& [name, recipe] : (*file)["clips"].items())
        if (recipe.is_object() && recipe.contains("voice") && recipe["voice"].is_string())
            out.emplace_back(name, recipe["voice"].get<std::string>());
    return out;
}

}  // namespace game
