/*
 * Plays sounds through a stepped world and checks what the audio system records, how long clips
 * last and how loud they come out. A source's play and stop calls add events stamped with frame
 * and time, stepping the world moves playback on, and the mixer's parameters scale the volume of
 * sources routed to a group. Most of this needs no output device; the last test plugs in a
 * recording output to see which calls reach it and when. Lengths in seconds are checked as frame
 * counts at 60 steps a second.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/Audio.h"
#include "engine/AudioSource.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/World.h"

using namespace eng;

namespace {

// The order of the members matters: the world is built first, because the references below it are
// taken from it or created in it.
struct Sounds : testing::Test {
    World world;
    Audio& audio = world.audio();
    SceneObject& speaker = world.create("Speaker");
    AudioSource& source = speaker.add<AudioSource>();

    Sounds() {
        // Each group pairs its name with the mixer parameter that sets its volume in decibels.
        audio.defineGroups({{"Sound", "volume"}, {"Music", "volumeM"}});
        source.clip = "Door Open";
        source.group = "Sound";
        log::clearCaptured();
    }
    void frames(int n = 1) {
        for (int i = 0; i < n; ++i) world.step(Time::kFixedStep);
    }
    // Frames until the source falls silent, up to a limit.
    int framesUntilSilent(int limit = 1000) {
        // The limit keeps a source that never ends, such as a loop, from hanging the test; the
        // count returned is then the limit itself.
        int n = 0;
        while (source.isPlaying() && n < limit) frames(), ++n;
        return n;
    }
};

TEST_F(Sounds, PlaysAreRecordedAndAClipStopsAfterItsLength) {
    audio.setClipLength("Door Open", 0.5f);
    // Three frames pass first so that the event's frame and time differ from their starting
    // values.
    frames(3);
    source.play();
    ASSERT_EQ(audio.events().size(), 1u);
    const AudioEvent& e = audio.events()[0];
    EXPECT_EQ(e.kind, AudioEvent::Kind::Play);
    EXPECT_EQ(e.clip, "Door Open");
    EXPECT_EQ(e.object, "Speaker");
    EXPECT_EQ(e.group, "Sound");
    EXPECT_EQ(e.frame, 3u);
    EXPECT_DOUBLE_EQ(e.time, world.time().time);
    EXPECT_TRUE(source.isPlaying());
    // Half a second at 60 steps a second is 30 frames.
    EXPECT_EQ(framesUntilSilent(), 30);
    EXPECT_EQ(audio.events().size(), 1u) << "running out is not a stop";

    EXPECT_FLOAT_EQ(audio.clipLength("Unlisted"), Audio::kDefaultClipLength);
    audio.clearEvents();
    EXPECT_TRUE(audio.events().empty());
}

TEST_F(Sounds, PlayingAgainRestartsFromTheBeginning) {
    source.play();
    // Half of the default one-second clip has passed here. Had the second play carried on from
    // there, 30 frames would remain instead of 60.
    frames(30);
    source.play();
    EXPECT_DOUBLE_EQ(source.playbackTime(), 0);
    EXPECT_EQ(framesUntilSilent(), 60) << "the default length of 1 s, counted from the restart";
    // Two calls of play leave two events, so a restart does not record a stop in between.
    EXPECT_EQ(audio.events().size(), 2u);
}

TEST_F(Sounds, PitchSetsHowLongAClipLasts) {
    // The length is divided by the pitch: one second at pitch 2 lasts half a second, 30 frames,
    // and at pitch 0.5 two seconds, 120 frames. Each round runs until silence, so the next starts
    // from a stopped source.
    const struct {
        float pitch;
        int frames;
    } cases[] = {{1, 60}, {2, 30}, {0.5f, 120}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pitch);
        source.pitch = c.pitch;
        source.play();
        EXPECT_EQ(framesUntilSilent(), c.frames);
    }
}

TEST_F(Sounds, ALoopPlaysUntilStopped) {
    audio.setClipLength("Door Open", 0.5f);
    source.loop = true;
    source.play();
    // A hundred frames are about 1.67 s, more than three rounds of the half-second clip, so the
    // playback time below must have wrapped to stay under 0.5.
    frames(100);
    EXPECT_TRUE(source.isPlaying());
    EXPECT_LT(source.playbackTime(), 0.5);
    source.stop();
    EXPECT_FALSE(source.isPlaying());
    ASSERT_EQ(audio.events().size(), 2u);
    EXPECT_EQ(audio.events()[1].kind, AudioEvent::Kind::Stop);
    EXPECT_EQ(audio.events()[1].frame, 100u);
}

TEST_F(Sounds, ActivationDrivesPlayOnAwakeAndSilences) {
    ASSERT_NE(ClassRegistry::instance().find("AudioSource"), nullptr) << "scene files can name it";
    SceneObject& music = world.create("Music");
    // The source is built apart from any object because playOnAwake acts when it is attached;
    // setting the fields on a source already added would come too late.
    auto owned = std::make_unique<AudioSource>();
    owned->clip = "Menu Theme";
    owned->group = "Music";
    owned->loop = true;
    owned->playOnAwake = true;
    // The reference is taken before ownership moves to the object. It is valid until the object is
    // gone, so nothing below uses it after the destroy.
    AudioSource& theme = *owned;
    music.attach(std::move(owned));  // as the scene loader does: fields first
    EXPECT_TRUE(theme.isPlaying());

    music.setActive(false);
    EXPECT_FALSE(theme.isPlaying());
    music.setActive(true);
    EXPECT_TRUE(theme.isPlaying());
    world.destroy(music);
    // The removal is complete after a step; the one source left is the fixture's own.
    frames();
    EXPECT_EQ(audio.sources().size(), 1u);

    using K = AudioEvent::Kind;
    ASSERT_EQ(audio.events().size(), 4u);
    // The plays come from attaching and from switching the object on again, the stops from
    // switching it off and from destroying it.
    const K kinds[] = {K::Play, K::Stop, K::Play, K::Stop};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(audio.events()[i].kind, kinds[i]) << i;
        EXPECT_EQ(audio.events()[i].clip, "Menu Theme");
    }
}

TEST_F(Sounds, BadPlaysAreReportedAndStaySilent) {
    speaker.setActive(false);
    source.play();
    EXPECT_TRUE(log::contains("AudioSource on '/Speaker' cannot play \"Door Open\": its object is inactive", LogLevel::Warning));
    speaker.setActive(true);
    source.clip.clear();
    source.play();
    EXPECT_TRUE(log::contains("AudioSource on '/Speaker' has no clip to play", LogLevel::Error));
    EXPECT_FALSE(source.isPlaying());
    // Neither refused play may leave a record. The unknown group below is milder: it is reported
    // as an error, but the source plays at its own volume.
    EXPECT_TRUE(audio.events().empty());

    source.clip = "Door Open";
    source.group = "Effects";
    source.play();
    EXPECT_TRUE(log::contains("AudioSource on '/Speaker': no mixer group \"Effects\"; it plays unrouted", LogLevel::Error));
    EXPECT_TRUE(source.isPlaying());
    EXPECT_FLOAT_EQ(source.outputVolume(), 1);
}

TEST_F(Sounds, MixerParametersSetTheGroupsVolumes) {
    EXPECT_EQ(audio.getFloat("volume"), 0.0f);
    EXPECT_EQ(audio.getFloat("volumeM"), 0.0f);
    EXPECT_FLOAT_EQ(source.outputVolume(), 1);

    EXPECT_TRUE(audio.setFloat("volume", -20));
    EXPECT_EQ(audio.getFloat("volume"), -20.0f);
    EXPECT_EQ(audio.getFloat("volumeM"), 0.0f);
    source.volume = 0.5f;
    // Decibels turn into a factor of 10^(dB/20): -20 dB gives 0.1, and 0.1 times the source's
    // volume of 0.5 is 0.05.
    EXPECT_NEAR(source.outputVolume(), 0.05f, 1e-6);
    source.mute = true;
    EXPECT_EQ(source.outputVolume(), 0);
    source.mute = false;
    audio.setFloat("volume", Audio::kSilenceDb);
    // At the silence level the result is exactly 0, not merely a very small factor.
    EXPECT_EQ(source.outputVolume(), 0);
    source.group.clear();
    EXPECT_FLOAT_EQ(source.outputVolume(), 0.5f) << "unrouted sources skip the mixer";

    EXPECT_FALSE(audio.setFloat("Volume", -5)) << "names are exact";
    EXPECT_TRUE(log::contains("The mixer has no exposed parameter \"Volume\"", LogLevel::Error));
    EXPECT_EQ(audio.getFloat("Volume"), std::nullopt);
    ASSERT_NE(audio.findGroup("Music"), nullptr);
    EXPECT_EQ(audio.findGroup("Music")->volumeParameter, "volumeM");

    // Groups come from the game; defining them again starts every volume afresh.
    audio.defineGroups({{"Voices", "voiceDb"}, {"Voices", "other"}, {"Ambience", "voiceDb"}});
    // The second entry repeats a name and the third a parameter. Either would make a lookup
    // ambiguous, so the first definition stays and the later ones are dropped.
    EXPECT_TRUE(log::contains("The mixer group \"Voices\" (parameter \"other\") repeats a name or parameter; it is left out",
                              LogLevel::Error));
    EXPECT_TRUE(log::contains("The mixer group \"Ambience\" (parameter \"voiceDb\") repeats a name or parameter; it is left out",
                              LogLevel::Error));
    ASSERT_EQ(audio.groups().size(), 1u);
    EXPECT_EQ(audio.getFloat("voiceDb"), 0.0f);
    // The old groups are gone along with their parameters, so this reads as missing and not as 0
    // dB.
    EXPECT_EQ(audio.getFloat("volume"), std::nullopt);
    EXPECT_EQ(audio.findGroup("Sound"), nullptr);
}

}  // namespace

TEST_F(Sounds, ALongSessionKeepsOnlyTheLatestRecord) {
    // The loop plays one time more than the number of events kept. The check below is an upper
    // bound, which leaves open how many old events are dropped at once.
    for (std::size_t i = 0; i <= Audio::kEventsKept; ++i) source.play();
    EXPECT_LE(world.audio().events().size(), Audio::kEventsKept);
    EXPECT_EQ(world.audio().events().back().kind, AudioEvent::Kind::Play);
}

namespace {

// Writes down what reaches it, in order.
struct ListeningOutput : AudioOutput {
    // Each entry holds the call, the clip and a number where there is one. std::to_string writes
    // six decimals, hence "0.000000" for a silent source.
    std::vector<std::string> calls;
    void play(const AudioSource& s, const AudioClip& c) override { calls.push_back("play " + s.clip + " " + std::to_string(c.samples.size())); }
    void stop(const AudioSource& s) override { calls.push_back("stop " + s.clip); }
    void update(const AudioSource& s) override { calls.push_back("update " + s.clip + " " + std::to_string(s.outputVolume())); }
    void forget(const AudioSource& s) override { calls.push_back("forget " + s.clip); }
};

TEST_F(Sounds, TheOutputHearsPlaysAtOnceFollowsTheMixerEachFrameAndLetsGoOfARemovedSource) {
    ListeningOutput out;
    // The audio system is given a pointer to a local object and outlives it, so the output is
    // unplugged at the end of the test, before the world is torn down.
    audio.setOutput(&out);
    AudioClip door;
    door.samples.assign(22050, 0);  // one second at the default rate
    audio.setClip("Door Open", door);
    EXPECT_FLOAT_EQ(audio.clipLength("Door Open"), 1.0f) << "the length comes from the sound data";

    source.play();
    EXPECT_EQ(out.calls, (std::vector<std::string>{"play Door Open 22050"})) << "heard in the frame of the call";
    audio.setFloat("volume", Audio::kSilenceDb);
    frames();
    EXPECT_EQ(out.calls.back(), "play Door Open 22050") << "the world's step leaves the output alone";
    audio.updateOutput();  // as a host's frame ends
    EXPECT_EQ(out.calls.back(), "update Door Open 0.000000");
    source.stop();
    EXPECT_EQ(out.calls.back(), "stop Door Open");

    // A clip without sound data keeps time in silence.
    source.clip = "Unlisted";
    source.play();
    EXPECT_TRUE(source.isPlaying());
    // With no samples to hand over, the output is told to stop rather than to play, so the clip
    // heard before cannot carry on under the new name.
    EXPECT_EQ(out.calls.back(), "stop Unlisted");
    world.destroy(speaker);
    // The source is let go once the step carries out the destroy; its reference must not be used
    // after this.
    frames();
    EXPECT_EQ(out.calls.back(), "forget Unlisted");
    audio.setOutput(nullptr);
}

}  // namespace
