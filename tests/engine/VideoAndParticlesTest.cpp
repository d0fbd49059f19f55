// Clips as content (their timing, their shapes between keys, the faults the
// record store reports), a video player's play, loop and end notice, and
// particle bursts, all without drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/VideoClip.h"
#include "engine/ParticleEmitter.h"
#include "engine/RecordStore.h"
#include "engine/VideoPlayer.h"
#include "engine/World.h"

using namespace eng;

namespace {

const std::filesystem::path kClips = std::filesystem::path(EQ_SOURCE_DIR) / "tests/engine/fixtures/clips";

// Gives each test a record store of its own over the clips fixture folder. `messages` is declared
// before `records` because the store's callback pushes into it, and members are built in order of
// declaration.
struct Clips : testing::Test {
    std::vector<std::string> messages;
    RecordStore records{ContentFolder(kClips), [this](const std::string& m) { messages.push_back(m); }};
    // Dereferences the result of the search unchecked, so the id must name a clip that loads. A
    // test about a clip that may be missing calls `records.find` itself and compares with null.
    VideoClip& clip(const char* id) { return *records.find<VideoClip>(id); }
};

void run(World& world, float seconds) {
    // Rounds up to whole fixed steps, and the sum in `t` carries float error, so a run can last
    // slightly longer than asked. The tests therefore check well away from a boundary.
    for (float t = 0; t < seconds; t += Time::kFixedStep) world.step(Time::kFixedStep);
}

}  // namespace

TEST_F(Clips, FramesFollowTheFrameRateAndHoldTheLastOne) {
    const VideoClip& blink = clip("videos/Blink");
    EXPECT_FLOAT_EQ(blink.duration(), 0.75f);
    // The times sit on both sides of a change of frame: 0.75 seconds over A, B and C gives 0.25
    // each, so 0.24 is still A and 0.26 already B. 5 and -1 lie outside the clip and must clamp to
    // its last and first frame.
    for (auto [time, frame] : std::vector<std::pair<float, const char*>>{{0, "A"}, {0.24f, "A"}, {0.26f, "B"},
                                                                         {0.6f, "C"}, {5, "C"}, {-1, "A"}})
        EXPECT_EQ(*blink.frameAt(time), frame) << "at " << time;
}

TEST_F(Clips, ShapesMoveBetweenTheirKeysAndHoldOutsideThem) {
    const VideoClip& grow = clip("videos/Grow");
    EXPECT_FLOAT_EQ(grow.duration(), 1.5f) << "as long as its last key";
    // `frameAt` can return null, so a caller must check before dereferencing it as the test above
    // does.
    EXPECT_EQ(grow.frameAt(0), nullptr);
    // The shapes are copied out, so nothing here depends on how long a returned list lives. Time 9
    // is far past the 1.5 second end and must give the last key's values, while time 1 gives
    // values between keys.
    const ClipShapeAt before = grow.shapesAt(0)[0], middle = grow.shapesAt(1)[0], after = grow.shapesAt(9)[0];
    EXPECT_FLOAT_EQ(before.min.x, 0.4f);
    EXPECT_FLOAT_EQ(middle.min.x, 0.2f);
    EXPECT_FLOAT_EQ(middle.max.y, 0.8f);
    EXPECT_FLOAT_EQ(middle.color.r, 0.5f);
    EXPECT_FLOAT_EQ(after.max.x, 1);
    EXPECT_EQ(after.kind, ClipShapeKind::Ellipse);
}

TEST_F(Clips, EachFaultNamesTheFileTheClipAndTheField) {
    records.readFile("videos");
    const std::string file = "clips/records/videos.json: ";
    const std::vector<std::string> expected{
        file + "Empty: VideoClip.frames: a clip needs frames or shapes",
        file + "Empty: VideoClip.frameRate: must be above 0",
        file + "Jumbled: VideoClip.shapes[0].words: a Words shape needs its words",
        file + "Jumbled: VideoClip.shapes[0].keys[1].box: expected [[left, bottom], [right, top]]",
        file + "Jumbled: VideoClip.shapes[0].keys[1].time: keys must be in time order",
        file + "Jumbled: VideoClip.shapes[1].keys: a shape needs at least one key",
    };
    for (const std::string& e : expected)
        EXPECT_NE(std::find(messages.begin(), messages.end(), e), messages.end()) << "missing: " << e;
    // Together with the search above this makes the match exact: six different messages found and
    // six in total leave no room for an unexpected one. Their order is left open.
    EXPECT_EQ(messages.size(), expected.size());
    EXPECT_NE(records.find<VideoClip>("videos/Blink"), nullptr) << "a good clip beside broken ones still loads";
}

TEST_F(Clips, APlayerTellsItsEndOnceUnlessItLoops) {
    World world;
    auto& player = world.create("Screen").add<VideoPlayer>();
    player.clip = &clip("videos/Blink");
    int ends = 0;
    player.onEnd([&] { ++ends; });
    // The first half second stays short of the 0.75 second clip; the second one carries the player
    // past its end.
    run(world, 0.5f);
    EXPECT_TRUE(player.isPlaying()) << "it plays on start";
    run(world, 0.5f);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_FLOAT_EQ(player.time(), 0.75f) << "held on its last frame";
    run(world, 1);
    EXPECT_EQ(ends, 1);
    // Stopped by hand: no notice. Looping: none either, and it goes round.
    player.play();
    // 0.3 seconds stays clear of the end only if `play()` began again from the start after the
    // clip had finished. Going on from 0.75 would send a second notice.
    run(world, 0.3f);
    player.stop();
    run(world, 1);
    EXPECT_EQ(ends, 1);
    player.loop = true;
    player.play();
    // Two seconds is two full rounds of 0.75 and about 0.5 more, so the time must have wrapped to
    // be below 0.75.
    run(world, 2);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_LT(player.time(), 0.75f);
    // The bound operations play and stop it.
    EXPECT_TRUE(player.invoke("Stop", 0));
    EXPECT_FALSE(player.isPlaying());
    EXPECT_TRUE(player.invoke("Play", 0));
    EXPECT_TRUE(player.isPlaying());
}

TEST(Particles, ABurstRisesInsideItsSpreadFallsAndFadesOut) {
    World world;
    SceneObject& o = world.create("Sparks");
    // Away from the origin, so the height check below also shows that particles start at the
    // emitter's place.
    o.transform().setLocalPosition({1, 2, 3});
    auto& sparks = o.add<ParticleEmitter>();
    sparks.count = 200;
    sparks.spread = 20;
    sparks.gravity = 10;
    sparks.speed = 3;
    sparks.lifetime = 1;
    world.step(Time::kFixedStep);
    EXPECT_TRUE(sparks.particles().empty()) << "nothing until a burst";
    EXPECT_TRUE(sparks.invoke("Burst", 0));
    ASSERT_EQ(sparks.particles().size(), 200u);
    for (const Particle& p : sparks.particles()) {
        // The angle from straight up, in degrees. Rounding can push the quotient just past 1,
        // where `acos` would give NaN, hence the clamp.
        const float off = std::acos(std::clamp(p.velocity.y / p.velocity.length(), -1.0f, 1.0f)) * kRadToDeg;
        EXPECT_LE(off, 20.01f);
        EXPECT_NEAR(p.velocity.length(), 3, 1e-3f);
    }
    // Half a second suits both checks below. The fastest climb is 3 - 10 * 0.5 = -2 by then, so
    // all fall; the most tilted particle starts at 3 * cos 20 = 2.82 upwards and is still about
    // 2.82 * 0.5 - 1.25 = 0.16 above its start.
    run(world, 0.5f);
    for (const Particle& p : sparks.particles()) {
        EXPECT_LT(p.velocity.y, 0) << "gravity has turned them";
        EXPECT_GT(p.position.y, 2) << "after rising first";
    }
    // Used only before the next run, which empties the list this reference points into.
    const Particle& one = sparks.particles().front();
    EXPECT_NEAR(sparks.sizeOf(one), (sparks.startSize + sparks.endSize) / 2, 0.01f);
    EXPECT_NEAR(sparks.colorOf(one).a, 0.5f, 0.02f);
    // Brings the age to about 1.1 seconds, past the lifetime of 1.
    run(world, 0.6f);
    EXPECT_TRUE(sparks.particles().empty()) << "gone at the end of their lifetime";
    // Bursts beyond the cap are cut short, not grown without end.
    sparks.count = ParticleEmitter::kMaxParticles;
    // The first burst alone fills the list to the cap, so the second finds no room and the size
    // must not change.
    sparks.burst();
    sparks.burst();
    EXPECT_EQ(static_cast<int>(sparks.particles().size()), ParticleEmitter::kMaxParticles);
}
