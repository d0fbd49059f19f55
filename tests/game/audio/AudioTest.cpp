// The sound catalogue and the volume controls, played through the runner on a
// small options room (fixtures/scenes/Options.json).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>

#include "Host.h"
#include "Runner.h"
#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/OpenAlOutput.h"
#include "engine/Slider.h"
#include "engine/UiRect.h"
#include "game/audio/AudioManager.h"
#include "game/audio/SliderButton.h"
#include "game/audio/VolumeSlider.h"

namespace {

// Stands in for the game's many callers: a tap plays or stops a sound by name.
struct SoundOnTap : eng::Behaviour {
    // An empty name means that the tap does not play, or for the field below, does not stop
    // anything.
    std::string play;
    std::string stop;
    EQ_FIELDS(SoundOnTap, play, stop)
    void onTapReleased() override {
        // Asked for at each tap and not kept, so the tap reaches whichever manager is the current
        // one. With no manager the tap does nothing.
        auto* audio = game::AudioManager::audioManagerInstance.get();
        if (!audio) return;
        if (!play.empty()) audio->Play(play);
        if (!stop.empty()) audio->Stop(stop);
    }
};

const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/audio/fixtures";

struct Audio : testing::Test {
    static void SetUpTestSuite() {
        // GoogleTest runs this once for each suite, and Heard inherits it. The static makes the
        // registration happen a single time for the whole program, before any SetUp starts a game.
        static bool registered = (eng::ClassRegistry::instance().addComponent<SoundOnTap>(), true);
        (void)registered;
    }
    void SetUp() override {
        // Cleared before the start, so messages logged while the game starts are still there for a
        // test that checks the log.
        eng::log::clearCaptured();
        eng::log::setSink(nullptr);
        ASSERT_TRUE(game.start());
        // Cleared after the start, so sounds played while the scene loads do not count towards a
        // test's own.
        audio().clearEvents();
    }

    eng::Audio& audio() { return game.world().audio(); }
    // An empty answer means the line succeeded; on failure the trace so far is printed. The
    // assertion leaves only this helper, so the test itself goes on after a failed line.
    void run(const std::string& line) { ASSERT_EQ(runner.runLine(line), "") << line << "\n" << trace.str(); }
    // Counts the starts of a clip since the events were last cleared. Other kinds of event do not
    // count.
    int plays(const std::string& clip) {
        int n = 0;
        for (const auto& e : audio().events()) n += e.kind == eng::AudioEvent::Kind::Play && e.clip == clip;
        return n;
    }
    // A parameter that is not set gives 999, far from any volume used here, so the comparison
    // fails with a number that stands out.
    float mixer(const char* parameter) { return audio().getFloat(parameter).value_or(999); }
    // The slider must be at the root of the scene and have a child named Knob, as the result of
    // the search is used unchecked. The position is relative to the slider, which is what the step
    // table holds.
    eng::Vec3 knob(const char* slider) { return game.world().findByPath(std::string("/") + slider + "/Knob")->transform().localPosition(); }

    // The order of these members matters: the runner is built from the game and the trace, so they
    // are declared before it and destroyed after it.
    host::Host game{host::HostOptions{kFixtures, testing::TempDir() + "audio-data", "", 1280, 720, 160}};
    std::ostringstream trace;
    runner::Runner runner{game, trace};
};

TEST_F(Audio, EachSoundGetsItsOwnSourceRoutedToTheEffects) {
    eng::SceneObject* manager = game.world().findByName("Sounds");
    std::vector<eng::AudioSource*> sources;
    // The sources are taken in component order, which the fixed indices below rely on: 0 is Door
    // Open and 3 is Noise.
    for (const auto& c : manager->components())
        if (auto* s = dynamic_cast<eng::AudioSource*>(c.get())) sources.push_back(s);
    ASSERT_EQ(sources.size(), 5u);
    EXPECT_EQ(sources[0]->clip, "Door Open");
    EXPECT_FLOAT_EQ(sources[0]->volume, 0.8f);
    EXPECT_FLOAT_EQ(sources[0]->pitch, 1.1f);
    EXPECT_FALSE(sources[0]->loop);
    EXPECT_TRUE(sources[3]->loop) << "Noise loops";
    for (auto* s : sources) EXPECT_EQ(s->group, "Sound") << s->clip;
}

TEST_F(Audio, SoundsPlayAndStopByTheirExactName) {
    struct Case {
        const char* tap;
        const char* clip;  // what plays; null for nothing at all, not even a log line
    };
    // "E" and "e" are two different sounds, so names must be matched with their case. "door open"
    // differs from a real name only in case and must find nothing.
    const Case cases[] = {
        {"Play Door Open", "Door Open"},
        {"Play E", "E"},
        {"Play e", "e"},
        {"Play door open", nullptr},
    };
    for (const Case& c : cases) {
        // Both records are cleared for each case, so the silent one is judged by its own tap
        // alone.
        audio().clearEvents();
        eng::log::clearCaptured();
        run(std::string("tap \"") + c.tap + "\"");
        if (c.clip) {
            ASSERT_EQ(audio().events().size(), 1u) << c.tap;
            EXPECT_EQ(audio().events()[0].clip, c.clip);
        } else {
            EXPECT_TRUE(audio().events().empty()) << c.tap;
            // The text after the check is put together only when the check fails, so there is an
            // entry to read at that point.
            EXPECT_TRUE(eng::log::captured().empty()) << c.tap << ": " << eng::log::captured()[0].text;
        }
    }

    run("tap \"Play Noise\"");
    run("wait 2");
    eng::AudioSource* noise = nullptr;
    for (auto* s : audio().sources()) if (s->clip == "Noise") noise = s;
    ASSERT_NE(noise, nullptr);
    EXPECT_TRUE(noise->isPlaying()) << "a looping sound plays on";
    run("tap \"Stop Noise\"");
    EXPECT_FALSE(noise->isPlaying());

    audio().clearEvents();
    eng::log::clearCaptured();
    run("tap \"Stop Nothing\"");
    EXPECT_TRUE(audio().events().empty());
    EXPECT_TRUE(eng::log::captured().empty());
}

TEST_F(Audio, PlayingASoundAgainRestartsItsOneSource) {
    run("tap \"Play Door Open\"");
    // At 60 frames a second this is about a third of a second, well past the 0.1 checked below. A
    // source that simply played on would fail there.
    run("frames 20");
    run("tap \"Play Door Open\"");
    int playing = 0;
    for (auto* s : audio().sources())
        if (s->clip == "Door Open" && s->isPlaying()) {
            ++playing;
            EXPECT_LT(s->playbackTime(), 0.1) << "started again from the beginning";
        }
    EXPECT_EQ(playing, 1) << "the two plays do not overlap";
    EXPECT_EQ(plays("Door Open"), 2);
}

// Taps through the real input path, with the mix rendered into memory.
struct Heard : Audio {
    // The base starts the game first, since the output is attached to the audio of its world.
    void SetUp() override {
        Audio::SetUp();
        ASSERT_TRUE(output);
        audio().setOutput(output.get());
    }
    // The output belongs to this class and is destroyed before the game in the base class. Left
    // attached, the audio would hold a dangling pointer while the game shuts down.
    void TearDown() override { audio().setOutput(nullptr); }
    // The loudest sample of the next `frames` frames of game time.
    float loudest(int frames) {
        float p = 0;
        for (int f = 0; f < frames; ++f) {
            // The first block is rendered without moving the game on, which is what lets a test
            // hear the very frame of its tap. Twelve frames thus advance the game by eleven.
            if (f > 0) run("frames 1");
            // 735 samples at 44100 Hz are one sixtieth of a second, one frame of the game.
            for (float v : output->render(735)) p = std::max(p, std::fabs(v));
        }
        return p;
    }
    std::unique_ptr<eng::OpenAlOutput> output = eng::OpenAlOutput::openLoopback(44100);
};

TEST_F(Heard, ATapsSoundIsHeardInTheFrameOfTheTap) {
    EXPECT_LT(loudest(1), 1e-4f);
    run("tap \"Play Door Open\"");
    EXPECT_GT(loudest(1), 0.05f);
}

TEST_F(Heard, EachStepOfTheSliderIsHeardAsItsDecibels) {
    run("tap \"Play Door Open\"");
    // The loudness at full volume, measured over the same twelve frames as the later ones. Each
    // later tap starts the clip again, so the same stretch of sound is compared.
    const float full = loudest(12);
    // One step down is -5 dB; the fourteenth reaches -80 dB, silence.
    run("tap \"Effects Lower\"");
    run("tap \"Play Door Open\"");
    // Decibels of amplitude: 10 to the power of -5/20 is about 0.56, so the peak should fall to 56
    // percent.
    EXPECT_NEAR(loudest(12) / full, std::pow(10.0f, -5.0f / 20), 0.02f);
    // With the step above these make fourteen, the number that leads from 0 dB to the last entry
    // of the step table.
    for (int i = 0; i < 13; ++i) run("tap \"Effects Lower\"");
    run("tap \"Play Door Open\"");
    EXPECT_LT(loudest(12), 1e-4f);
}

TEST_F(Audio, TheFirstManagerOfTheRunServesEveryScene) {
    game::AudioManager* first = game::AudioManager::audioManagerInstance.get();
    run("scene Second");
    // Compares addresses, so a new manager with the same settings would not pass.
    EXPECT_EQ(game::AudioManager::audioManagerInstance.get(), first);
    EXPECT_NE(game.world().findByName("Sounds"), nullptr) << "kept across the load";
    EXPECT_EQ(game.world().findByName("Second Sounds"), nullptr) << "the second manager's object is destroyed";
    // The log goes back to before the start, so this covers both scene loads: dropping the second
    // manager is normal and must not warn.
    for (const auto& line : eng::log::captured()) EXPECT_NE(line.level, eng::LogLevel::Warning) << line.text;

    audio().clearEvents();
    run("tap \"Play Door Open\"");
    run("tap \"Play Only Here\"");
    EXPECT_EQ(plays("Door Open"), 1);
    EXPECT_EQ(plays("Second Door"), 0);
    // Two taps but one event: the second tap must not play anything, whatever its clip is called.
    EXPECT_EQ(audio().events().size(), 1u) << "the second catalogue is gone with its manager";
}

TEST_F(Audio, TheScreenSlidersShowAndSetTheMixer) {
    // Set before the scene loads, because the sliders take their values when they are created.
    // "volumeM" belongs to the music and "volume" to the effects; two different values show a
    // mix-up.
    audio().setFloat("volumeM", -20);
    audio().setFloat("volume", -50);
    run("scene Options");  // a fresh options view reads the mixer
    auto* music = game.world().findByName("Music")->get<eng::Slider>();
    auto* sound = game.world().findByName("Sound")->get<eng::Slider>();
    EXPECT_FLOAT_EQ(music->value, -20);
    EXPECT_FLOAT_EQ(sound->value, -50);

    // A quarter of the way along the music slider is -60 dB.
    eng::Rect r = music->object().get<eng::UiRect>()->screenRect();
    // The slider runs from -80 to 0 dB, so a quarter of the way is -80 + 0.25 * 80 = -60.
    runner.tapAt({r.min.x + r.size().x * 0.25f, r.center().y});
    EXPECT_NEAR(mixer("volumeM"), -60, 0.5);
    EXPECT_FLOAT_EQ(mixer("volume"), -50);

    r = sound->object().get<eng::UiRect>()->screenRect();
    // One pixel inside the right edge, so that the tap still lands on the slider. The value there
    // is just short of 0, hence the tolerance.
    runner.tapAt({r.max.x - 1, r.center().y});
    EXPECT_NEAR(mixer("volume"), 0, 0.5);
    EXPECT_NEAR(mixer("volumeM"), -60, 0.5);
}

// The options room's stepped slider: knob x and volume, from full volume at
// the left end to silence at the right.
struct Step {
    float x;
    float db;
};
// Entry i lies at x = -2.8 + 0.4i with a volume of -5i dB, so entry 3 is at -1.6 and -15 dB. The
// last is the exception: it drops from -65 straight to -80.
constexpr Step kTable[15] = {{-2.8f, 0},   {-2.4f, -5},  {-2.0f, -10}, {-1.6f, -15}, {-1.2f, -20},
                             {-0.8f, -25}, {-0.4f, -30}, {0.0f, -35},  {0.4f, -40},  {0.8f, -45},
                             {1.2f, -50},  {1.6f, -55},  {2.0f, -60},  {2.4f, -65},  {2.8f, -80}};

TEST_F(Audio, TheSteppedSliderWalksItsFifteenStepsBothWays) {
    ASSERT_NEAR(knob("Effects Slider").x, -2.8f, 1e-4) << "0 dB puts the knob at the left end";
    // Taps once and checks the click, the knob and the mixer together. The click is expected on
    // every tap, also at the two ends where nothing moves.
    auto tapAndCheck = [&](const char* button, const Step& want) {
        audio().clearEvents();
        run(std::string("tap \"") + button + "\"");
        EXPECT_EQ(plays("Light Button"), 1) << button;
        eng::Vec3 k = knob("Effects Slider");
        EXPECT_NEAR(k.x, want.x, 1e-4) << button << " towards " << want.db;
        EXPECT_FLOAT_EQ(k.y, 0) << "only x moves";
        EXPECT_FLOAT_EQ(k.z, 0.5f);
        EXPECT_FLOAT_EQ(mixer("volume"), want.db) << button << " at x " << want.x;
    };

    tapAndCheck("Effects Raise", kTable[0]);  // at the loud end: a click and nothing else
    for (int i = 1; i < 15; ++i) tapAndCheck("Effects Lower", kTable[i]);
    tapAndCheck("Effects Lower", kTable[14]);  // at the silent end
    // The way back uses the same table, so each volume must have one knob position whichever way
    // it is reached. From the silent end the first step up is 15 dB, to -65.
    for (int i = 13; i >= 0; --i) tapAndCheck("Effects Raise", kTable[i]);

    EXPECT_FLOAT_EQ(mixer("volumeM"), 0) << "the effects slider leaves the music alone";
    run("tap \"Music Lower\"");
    EXPECT_FLOAT_EQ(mixer("volumeM"), -5);
    EXPECT_FLOAT_EQ(mixer("volume"), 0);
    EXPECT_NEAR(knob("Music Slider").x, -2.4f, 1e-4);
}

TEST_F(Audio, OpeningTheOptionsPutsTheKnobInTheVolumesBand) {
    struct Case {
        float db;
        float knobX;
    };
    // The knob goes to the loudest step that is not above the volume: -62 lies between -65 and -60
    // and gets the 2.4 of -65, and -0.5 gets the -2.4 of -5. Anything above 0 counts as 0. The
    // order matters at the end: -95 expects the 2.4 left by the -62 before it.
    const Case cases[] = {
        {-80, 2.8f}, {-70, 2.8f}, {-65, 2.4f}, {-62, 2.4f}, {-60, 2.0f}, {-35, 0.0f},
        {-33, 0.0f}, {-5, -2.4f}, {-0.5f, -2.4f}, {0, -2.8f}, {6, -2.8f},
        {-62, 2.4f}, {-95, 2.4f},  // below silence the knob stays where it was put last
    };
    eng::SceneObject* slider = game.world().findByName("Effects Slider");
    for (const Case& c : cases) {
        audio().setFloat("volume", c.db);
        // Switching the slider off and on opens it again without loading the scene, so the knob
        // keeps its place from one case to the next, as the last case needs.
        slider->setActive(false);
        slider->setActive(true);
        EXPECT_NEAR(knob("Effects Slider").x, c.knobX, 1e-4) << c.db << " dB";
        EXPECT_FLOAT_EQ(knob("Effects Slider").z, 0.5f);
    }
}

}  // namespace
