// What a listener hears: the game's own content, its clips and its catalogue,
// mixed by OpenAL into memory through the loopback device, one frame of game
// time after another.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Host.h"
#include "TestFolders.h"
#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/OpenAlOutput.h"
#include "engine/SceneObject.h"
#include "engine/Text.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Captions.h"
#include "game/audio/ClipSynth.h"

namespace {

constexpr int kRate = 44100;
constexpr int kFps = 60;
// 44100 / 60 divides exactly to 735, so mixing this many samples for each frame keeps sound and
// game time in step with no remainder to carry.
constexpr int kFramesPerStep = kRate / kFps;

using Samples = std::vector<float>;

// The end is clamped to the sample count, so the default SIZE_MAX means "to the end", and an empty
// stretch gives 0.
float peak(const Samples& s, std::size_t from = 0, std::size_t to = SIZE_MAX) {
    float p = 0;
    for (std::size_t i = from; i < std::min(to, s.size()); ++i) p = std::max(p, std::fabs(s[i]));
    return p;
}

// Summed in double, because a recording holds tens of thousands of small squares. An empty
// recording counts as level 0 instead of dividing by zero.
float rms(const Samples& s) {
    double sum = 0;
    for (float v : s) sum += static_cast<double>(v) * v;
    return s.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

// The pitch heard: the first lag whose autocorrelation comes within 10 % of
// the best between 60 and 1000 Hz, refined between samples.
float fundamentalHz(const Samples& s, std::size_t from) {
    // About 0.19 s of sound. With the longest lag the loops read up to 8192 + 736 samples past
    // from, so the recording must be at least that long.
    constexpr std::size_t kWindow = 8192;
    const std::size_t shortest = kRate / 1000, longest = kRate / 60;
    // One entry beyond longest + 1, since the peak test and the refinement below read both
    // neighbours of a lag.
    std::vector<double> r(longest + 2, 0);
    for (std::size_t lag = shortest - 1; lag <= longest + 1; ++lag) {
        double xy = 0, xx = 0, yy = 0;
        for (std::size_t i = from; i < from + kWindow; ++i) {
            xy += s[i] * s[i + lag];
            xx += s[i] * s[i];
            yy += s[i + lag] * s[i + lag];
        }
        // Dividing by the energy of both windows takes out the decay of a plucked note, which
        // would otherwise favour short lags. The small constant keeps silence from dividing by
        // zero.
        r[lag] = xy / std::sqrt(xx * yy + 1e-12);
    }
    const double best = *std::max_element(r.begin() + shortest, r.begin() + longest);
    for (std::size_t lag = shortest; lag < longest; ++lag) {
        // Two or three periods match nearly as well as one, so taking the overall best could
        // report a pitch an octave or more too low. The first local peak close to the best is the
        // single period.
        if (r[lag] < 0.9 * best || r[lag] < r[lag - 1] || r[lag] < r[lag + 1]) continue;
        // The top of a parabola through three neighbouring points. Values 0.8, 1.0, 0.9 give 0.5 *
        // -0.1 / -0.3, a shift of 0.17 samples. At 329.63 Hz the period is 133.8 samples, so a
        // whole-sample lag alone would use up much of a 1 % tolerance.
        const double shift = 0.5 * (r[lag - 1] - r[lag + 1]) / (r[lag - 1] - 2 * r[lag] + r[lag + 1]);
        return static_cast<float>(kRate / (static_cast<double>(lag) + shift));
    }
    return 0;
}

// Stretches of sound, as [start, end) in seconds, where the level stays above a third of the peak.
std::vector<std::pair<float, float>> toneSpans(const Samples& s) {
    constexpr std::size_t kBlock = kRate / 1000;  // 1 ms
    // Relative to the recording's own peak, so the clip's loudness doesn't matter. In pure silence
    // the threshold is 0, no block exceeds it, and no span is returned.
    const float threshold = peak(s) / 3;
    std::vector<std::pair<float, float>> spans;
    bool on = false;
    for (std::size_t b = 0; b + kBlock <= s.size(); b += kBlock) {
        const bool loud = peak(s, b, b + kBlock) > threshold;
        const float t = static_cast<float>(b) / kRate;
        // A rising edge opens a span, and each further loud block moves its end. As on starts
        // false, there is a span to extend whenever a block is loud.
        if (loud && !on) spans.push_back({t, t});
        if (loud) spans.back().second = t + 0.001f;
        on = loud;
    }
    return spans;
}

struct Listening : testing::Test {
    // The loopback is handed over before the game starts. A failed ASSERT here keeps the test body
    // from running, so listen() never renders through a null output.
    void SetUp() override {
        ASSERT_TRUE(output) << "OpenAL has no loopback device";
        game.world().audio().setOutput(output.get());
        ASSERT_TRUE(game.start());
        // The menu's music plays throughout; tests of effects turn it down.
        audio().setFloat("volumeM", eng::Audio::kSilenceDb);
        listen(0.1f);
    }

    eng::Audio& audio() { return game.world().audio(); }
    game::AudioManager& manager() { return *game::AudioManager::audioManagerInstance.get(); }
    std::string caption() { return game.world().findByPath("/AudioManager/Caption Canvas/Caption Text")->get<eng::Text>()->text; }

    // Plays on frame by frame, mixing what each frame sounds like; mono.
    Samples listen(float seconds) {
        // Seconds are rounded to whole frames: 0.5 s is 30 frames and 22050 samples. Rounding
        // rather than truncating keeps a product just under a whole number from losing a frame.
        Samples heard;
        for (int f = 0; f < static_cast<int>(std::lround(seconds * kFps)); ++f) {
            // The game moves on before the mix, so whatever this frame starts, stops or turns down
            // is already in its samples.
            game.frame(1.0f / kFps);
            const std::vector<float> stereo = output->render(kFramesPerStep);
            for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) heard.push_back(0.5f * (stereo[i] + stereo[i + 1]));
        }
        return heard;
    }

    // Declared first, so it outlives the world's sources.
    std::unique_ptr<eng::OpenAlOutput> output = eng::OpenAlOutput::openLoopback(kRate);
    host::Host game{host::HostOptions{std::filesystem::path(EQ_SOURCE_DIR) / "content", testsupport::freshDataFolder("sound"),
                                      "", 1280, 720, 160}};
};

TEST_F(Listening, GuitarStringsSoundAtTheirOpenPitches) {
    const struct { const char* name; float hz; } strings[] = {
        {"E", 82.41f}, {"A", 110.00f}, {"D", 146.83f}, {"G", 196.00f}, {"B", 246.94f}, {"e", 329.63f}};
    for (const auto& s : strings) {
        manager().Play(s.name);
        const Samples heard = listen(0.5f);
        // The first 0.1 s is skipped to leave out the pluck itself. One percent is about a sixth
        // of a semitone, so a neighbouring note can't pass.
        EXPECT_NEAR(fundamentalHz(heard, kRate / 10), s.hz, s.hz * 0.01f) << s.name;
        // Together with the recording this gives each string two seconds, so that one doesn't ring
        // into the pitch measured for the next.
        listen(1.5f);
    }
}

TEST_F(Listening, MorseLettersKeepOneUnitForADotThreeForADashOneBetween) {
    // The slack is a tenth of a unit, well above the 1 ms blocks in which toneSpans measures.
    constexpr float kUnit = 0.12f, kSlack = 0.012f;
    for (const char letter : {'S', 'F', 'Z'}) {
        manager().Play(std::string("Morse ") + letter);
        // Long enough for Z, the longest of the three: two dashes, two dots and three gaps make 11
        // units, or 1.32 s.
        const auto spans = toneSpans(listen(1.8f));
        const std::vector<game::synth::MorseElement> expected = game::synth::morseElements(game::synth::morseCode(letter));
        // Fatal on a mismatch, because the loop below indexes expected by the number of spans
        // heard.
        ASSERT_EQ(spans.size(), expected.size()) << letter;
        for (std::size_t i = 0; i < spans.size(); ++i) {
            EXPECT_NEAR(spans[i].second - spans[i].first, static_cast<float>(expected[i].units) * kUnit, kSlack) << letter << i;
            if (i > 0) {
                EXPECT_NEAR(spans[i].first - spans[i - 1].second, kUnit, kSlack) << letter << " gap " << i;
            }
        }
    }
}

TEST_F(Listening, EffectsVolumeOfMinus80DecibelsIsSilenceAndZeroIsHeard) {
    audio().setFloat("volume", eng::Audio::kSilenceDb);
    manager().Play("Door Open");
    EXPECT_LT(peak(listen(0.4f)), 1e-4f);
    // The same clip at 0 dB shows that the silence above came from the volume and not from a clip
    // that never played.
    audio().setFloat("volume", 0);
    manager().Play("Door Open");
    EXPECT_GT(peak(listen(0.4f)), 0.1f);
}

TEST_F(Listening, ADoorPlayedTwiceQuicklyRestartsInsteadOfOverlapping) {
    manager().Play("Door Open");
    const Samples once = listen(0.8f);
    manager().Play("Door Open");
    listen(0.1f);
    manager().Play("Door Open");
    const Samples replayed = listen(0.8f);
    // The restart sounds exactly like one play: nothing of the first is left under it.
    Samples difference(once.size());
    // Both recordings start on the frame after a Play, so they line up sample by sample and can be
    // subtracted. A leftover of the first play would show up as the difference.
    for (std::size_t i = 0; i < once.size(); ++i) difference[i] = replayed[i] - once[i];
    EXPECT_LT(rms(difference), 0.01f * rms(once));
}

TEST_F(Listening, MusicFollowsVolumeMAndNotVolume) {
    audio().setFloat("volumeM", 0);
    audio().setFloat("volume", eng::Audio::kSilenceDb);
    listen(5.5f);  // the menu music comes in as the opening splash ends
    EXPECT_GT(rms(listen(2)), 0.005f);
    // Swapping both settings makes the test fail if the music followed the wrong one in either
    // half.
    audio().setFloat("volumeM", eng::Audio::kSilenceDb);
    audio().setFloat("volume", 0);
    listen(0.1f);
    EXPECT_LT(peak(listen(1)), 1e-4f);
}

TEST_F(Listening, EachNoteOfTheTuneIsCaptionedWhileItSoundsAndTheCaptionGoesAfter) {
    EXPECT_EQ(caption(), "");
    for (const char* note : {"A", "B", "D", "e", "E", "G"}) {
        manager().Play(note);
        listen(0.5f);
        // From the second note on, this also shows that the new caption has replaced the one
        // before.
        EXPECT_EQ(caption(), std::string("\u266a ") + note);
        listen(0.5f);
    }
    listen(1);
    EXPECT_EQ(caption(), "");
}

TEST_F(Listening, MorseCaptionsGrowDotByDotAndNameTheLetterOnceItEnds) {
    manager().Play("Morse S");
    listen(0.05f);
    EXPECT_EQ(caption(), "\u2022");
    // Dots of 0.12 s with equal gaps start at 0, 0.24 and 0.48 s, so by 0.55 s the third has
    // begun. It ends at 0.60 s, before the letter is checked at 0.75 s.
    listen(0.5f);
    EXPECT_EQ(caption(), "\u2022 \u2022 \u2022");
    listen(0.2f);
    EXPECT_EQ(caption(), "\u2022 \u2022 \u2022  S");
    listen(1);
    EXPECT_EQ(caption(), "");
}

TEST_F(Listening, CaptionsAreOnByDefaultAndTheStoredChoiceTurnsThemOff) {
    EXPECT_TRUE(game::Captions::captionsOn());
    game::Captions::setCaptionsOn(!game::Captions::captionsOn());
    // The fallback is 1, so reading 0 proves that the choice was stored.
    EXPECT_EQ(eng::settings::getInt(game::Captions::kSettingKey, 1), 0);
    manager().Play("A");
    listen(0.3f);
    EXPECT_EQ(caption(), "");
    game::Captions::setCaptionsOn(true);
    // The note is still sounding from before, so switching captions on brings up its caption
    // without a new Play.
    listen(0.1f);
    EXPECT_EQ(caption(), "\u266a A");
    // A sound without information has no caption.
    listen(1);
    manager().Play("Door Open");
    listen(0.2f);
    EXPECT_EQ(caption(), "");
}

}  // namespace
