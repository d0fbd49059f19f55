// What a person sees in a furnished room: a lamp's pool of light, a dark
// room's glowing arrow, a poster, glass, contact shadows, the quality levels,
// clips on screens and render textures, and particles.
#include <gtest/gtest.h>

#include "Drawn.h"
#include "engine/Camera.h"
#include "engine/Light.h"
#include "engine/ParticleEmitter.h"
#include "engine/Renderer.h"
#include "engine/UiRect.h"
#include "engine/VideoPlayer.h"

namespace {

using drawn::Rgb;

const std::filesystem::path kLooks = std::filesystem::path(EQ_SOURCE_DIR) / "tests/engine/render/looks";

struct Looks : drawn::Drawn {
    Looks() : Drawn(kLooks) {}
    void switchOff(const char* light) { object(light).get<eng::Light>()->enabled = false; }
    void steps(float seconds) {
        for (float t = 0; t < seconds; t += eng::Time::kFixedStep) world().step(eng::Time::kFixedStep);
    }
};

}  // namespace

TEST_F(Looks, ALitLampBrightensTheFloorNearItAndNotFarFromIt) {
    const eng::Vec2 near = screenOf({-5, 0, 0}), far = screenOf({-5, 0, 4});
    switchOff("Spot");
    draw();
    keepPicture("lamp");
    const Rgb lit = pixel(near), away = pixel(far);
    EXPECT_GT(lit.brightness(), away.brightness() * 2) << "a pool of light round the lamp";
    switchOff("Lamp");
    draw();
    EXPECT_LT(pixel(near).brightness(), lit.brightness() * 0.5f);
    EXPECT_NEAR(pixel(far).brightness(), away.brightness(), 0.02f) << "beyond its reach the lamp changed nothing";
    // Light worked out at the vertices still makes the pool: the wide floor
    // is a grid there, or the lamp would fall between its corners.
    world().rendering().setQualityLevel(3);
    const Rgb unlit = drawnAt(near), unlitAway = pixel(far);
    object("Lamp").get<eng::Light>()->enabled = true;
    draw();
    keepPicture("lamp3");
    EXPECT_GT(pixel(near).brightness(), unlit.brightness() * 1.5f) << "a pool of light round the lamp at level 3";
    EXPECT_NEAR(pixel(far).brightness(), unlitAway.brightness(), 0.02f) << "and nothing beyond its reach";
}

TEST_F(Looks, ALampLightsTheEndOfALongTurnedShapeNearIt) {
    // A bar tilted across the view, a lamp just past its upper end: the lamp
    // reaches the bar's box, though it is far from most of the bar.
    switchOff("Spot");
    switchOff("Lamp");
    eng::SceneObject& bar = world().create("Bar");
    bar.transform().setLocalPosition({0, 2.5f, 3});
    bar.transform().setLocalEulerAngles({0, 0, 30});
    auto& shape = bar.add<eng::Renderer>();
    shape.size = {6, 0.4f, 0.4f};
    shape.materials = {eng::Material{{0.6f, 0.6f, 0.6f, 1}}};
    const eng::Quat turn = eng::Quat::euler({0, 0, 30});
    const eng::Vec3 centre{0, 2.5f, 3};
    eng::SceneObject& lamp = world().create("Bar Lamp");
    lamp.transform().setLocalPosition(centre + turn * eng::Vec3{3.5f, 0, -0.8f});
    auto& light = lamp.add<eng::Light>();
    light.range = 1.6f;
    light.intensity = 5;
    light.enabled = false;
    world().step(eng::Time::kFixedStep);
    const eng::Vec2 end = screenOf(centre + turn * eng::Vec3{2.7f, 0, -0.2f}), middle = screenOf(centre + eng::Vec3{0, 0, -0.2f});
    const Rgb dark = drawnAt(end), plain = pixel(middle);
    light.enabled = true;
    const Rgb lit = drawnAt(end);
    keepPicture("bar");
    EXPECT_GT(lit.brightness(), dark.brightness() + 0.2f) << "the end by the lamp is lit";
    EXPECT_NEAR(pixel(middle).brightness(), plain.brightness(), 0.02f) << "the lamp does not reach the middle";
}

TEST_F(Looks, DaylightLightsAFlatSideAlikeAtEveryLevelAndABallOnItsSunnySide) {
    // Daylight is worked out at the vertices at every level: on a flat side
    // that is exact, so the levels must agree; on a ball it must still fall
    // on the side facing the sun.
    switchOff("Spot");
    switchOff("Lamp");
    auto place = [&](const char* name, eng::PrimitiveShape shape, eng::Vec3 at, eng::Vec3 size) {
        eng::SceneObject& o = world().create(name);
        o.transform().setLocalPosition(at);
        auto& r = o.add<eng::Renderer>();
        r.shape = shape;
        r.size = size;
        r.materials = {eng::Material{{0.6f, 0.6f, 0.6f, 1}}};
    };
    place("Slab", eng::PrimitiveShape::Box, {0.5f, 0.05f, 4.8f}, {1.6f, 0.1f, 1.4f});
    place("Ball", eng::PrimitiveShape::Sphere, {-5, 1.5f, 1}, {1.4f, 1.4f, 1.4f});
    eng::SceneObject& sun = world().create("Sun");
    sun.transform().setLocalEulerAngles({50, 90, 0});  // down and towards +x
    auto& light = sun.add<eng::Light>();
    light.kind = eng::LightKind::Directional;
    light.intensity = 0.8f;
    light.enabled = false;
    world().step(eng::Time::kFixedStep);
    const eng::Vec2 slab = screenOf({0.5f, 0.1f, 4.8f}), sunny = screenOf({-5.5f, 1.5f, 0.6f}), shady = screenOf({-4.5f, 1.5f, 0.6f});
    const float unlit = drawnAt(slab).brightness();
    light.enabled = true;
    float top = 0;  // the slab at the top level
    for (const int level : {5, 4, 3}) {
        world().rendering().setQualityLevel(level);
        const float lit = drawnAt(slab).brightness();
        keepPicture("sun" + std::to_string(level));
        if (level == 5) top = lit;
        EXPECT_GT(lit, unlit + 0.1f) << "level " << level;
        EXPECT_NEAR(lit, top, 0.02f) << "level " << level;
        EXPECT_GT(pixel(sunny).brightness(), pixel(shady).brightness() + 0.1f) << "level " << level;
    }
}

TEST_F(Looks, ASwitchedOffRoomIsDarkButItsArrowGlows) {
    for (const char* light : {"Lamp", "Spot", "Fill"}) switchOff(light);
    const eng::Vec2 arrow = tapPoint("Arrow"), floor = screenOf({0, 0, 4});
    draw();
    keepPicture("dark");
    EXPECT_LT(pixel(floor).brightness(), 0.12f) << "the floor is dark";
    const Rgb glow = pixel(arrow);
    EXPECT_GT(glow.r, 0.8f) << "the arrow glows red";
    EXPECT_LT(glow.g, 0.3f);
}

TEST_F(Looks, APictureQuadShowsItsPictureWherePlaced) {
    const eng::Vec3 poster = object("Poster").transform().position();
    draw();
    keepPicture("poster");
    const Rgb middle = pixel(screenOf(poster)), corner = pixel(screenOf(poster + eng::Vec3{-0.85f, 0.6f, 0}));
    EXPECT_GT(middle.b, middle.r * 1.5f) << "the blue disc in the middle";
    EXPECT_GT(corner.r, corner.b * 1.5f) << "the red card round it";
    const Rgb beside = pixel(screenOf(poster + eng::Vec3{-1.3f, 0, 0}));
    EXPECT_LT(std::abs(beside.r - beside.b), 0.15f) << "the wall, not the poster, beside it";
}

TEST_F(Looks, AGlassPaneLetsTheObjectBehindShowThrough) {
    const eng::Vec2 vase = screenOf(object("Vase").transform().position());
    const Rgb seen = drawnAt(vase);
    EXPECT_GT(seen.g, seen.r * 1.5f) << "the green vase shows through the glass";
    object("Pane").setActive(false);
    const Rgb bare = drawnAt(vase);
    EXPECT_GT(seen.brightness(), bare.brightness()) << "the glass adds its own sheen";
    EXPECT_NEAR(seen.g, bare.g, 0.25f);
    object("Pane").setActive(true);
    object("Pane").get<eng::Renderer>()->materials[0] = eng::Material{{0.9f, 0.9f, 0.9f, 1}};
    const Rgb painted = drawnAt(vase);
    EXPECT_LT(painted.g, painted.r * 1.2f) << "an opaque pane hides it";
}

TEST_F(Looks, QualityLevelsDifferInShadowsAndLight) {
    // Beside the table, where its contact shadow falls.
    const eng::Vec2 shadow = screenOf({2, 0, 2.2f});
    struct Level {
        int level;
        bool shadows;
    };
    for (const Level& l : {Level{5, true}, Level{4, true}, Level{3, false}}) {
        world().rendering().setQualityLevel(l.level);
        draw();
        keepPicture("level" + std::to_string(l.level));
        EXPECT_EQ(renderer.stats().shadows > 0, l.shadows) << "level " << l.level;
    }
    world().rendering().setQualityLevel(5);
    const float shaded = drawnAt(shadow).brightness();
    object("Table").get<eng::Renderer>()->contactShadow = false;
    EXPECT_LT(shaded, drawnAt(shadow).brightness() * 0.85f) << "the floor by the table is darker with its shadow";
    // The spot lights a pool inside its cone and nothing just past it.
    const eng::Vec2 inCone = screenOf({0, 0, -1}), pastEdge = screenOf({0, 0, 0.7f});
    world().rendering().setQualityLevel(5);
    EXPECT_GT(drawnAt(inCone).brightness(), pixel(pastEdge).brightness() * 2);
}

TEST_F(Looks, WallsDarkenAtTheirFootAndFloorsAtTheirRimAboveTheLowestLevel) {
    struct Edge {
        const char* object;
        eng::Vec3 at, inside;
    };
    for (const Edge& e : {Edge{"Wall", {1, 0.1f, 5.89f}, {1, 1.5f, 5.89f}}, Edge{"Floor", {6.93f, 0, 3}, {5.5f, 0, 3}}}) {
        float& shade = object(e.object).get<eng::Renderer>()->cornerShade;
        const float reach = shade;
        const eng::Vec2 at = screenOf(e.at), inside = screenOf(e.inside);
        for (const int level : {5, 4, 3}) {
            world().rendering().setQualityLevel(level);
            shade = reach;
            const float edge = drawnAt(at).brightness(), away = pixel(inside).brightness();
            shade = 0;
            const float plainEdge = drawnAt(at).brightness(), plainAway = pixel(inside).brightness();
            if (level > 3)
                EXPECT_LT(edge, plainEdge * 0.7f) << e.object << " at level " << level;
            else
                EXPECT_NEAR(edge, plainEdge, 0.01f) << e.object << " at level 3";
            EXPECT_NEAR(away, plainAway, 0.01f) << e.object << " away from the edge, at level " << level;
        }
        shade = reach;
    }
}

TEST_F(Looks, AClipPlaysItsFramesOnTheScreenAndTellsItsEnd) {
    auto& player = *object("Screen").get<eng::VideoPlayer>();
    int ends = 0;
    player.onEnd([&] { ++ends; });
    const eng::Vec2 screen = screenOf(object("Screen").transform().position());
    player.play();
    steps(0.1f);
    const Rgb first = drawnAt(screen);
    EXPECT_GT(first.r, 0.8f) << "the first frame is red";
    EXPECT_LT(first.b, 0.2f);
    steps(0.5f);
    const Rgb second = drawnAt(screen);
    EXPECT_GT(second.b, 0.8f) << "then blue";
    EXPECT_EQ(ends, 0);
    steps(0.5f);
    EXPECT_EQ(ends, 1) << "one notice at the end";
    EXPECT_FALSE(player.isPlaying());
    steps(1);
    EXPECT_EQ(ends, 1);
    EXPECT_GT(drawnAt(screen).b, 0.8f) << "the last frame stays";
    // Looping never ends.
    player.loop = true;
    player.play();
    steps(2.2f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_GT(drawnAt(screen).r, 0.8f) << "round to the first frame again";
}

TEST_F(Looks, OneRenderTextureShowsOnEveryScreenThatNamesIt) {
    // The green square grows over two seconds from the middle of the texture.
    const eng::Vec3 left = object("Left Monitor").transform().position();
    const eng::Vec3 right = object("Right Monitor").transform().position();
    const eng::Vec3 nearEdge{0.45f, 0.3f, -0.06f};
    draw();
    EXPECT_GT(pixel(screenOf(left)).g, 0.6f);
    EXPECT_LT(pixel(screenOf(left + nearEdge)).g, 0.2f) << "at first only the middle";
    steps(1.8f);
    draw();
    keepPicture("feed");
    for (const eng::Vec3 at : {left, right}) {
        EXPECT_GT(pixel(screenOf(at + nearEdge)).g, 0.6f) << "later the square fills both screens";
        EXPECT_LT(pixel(screenOf(at + nearEdge)).r, 0.3f);
    }
    EXPECT_GE(renderer.stats().texturePasses, 1);
    // A camera drawing into the texture instead: the monitors show what it
    // sees (the glowing arrow), and the main view stays the main camera's.
    object("Feed").setActive(false);
    eng::SceneObject& spy = world().create("Spy Camera");
    spy.transform().setLocalPosition(object("Arrow").transform().position() + eng::Vec3{0, 0, -5});
    spy.setTag("MainCamera");
    auto& camera = spy.add<eng::Camera>();
    camera.orthographicSize = 0.3f;
    camera.targetTexture = "Wall Feed";
    world().step(eng::Time::kFixedStep);
    EXPECT_NE(world().rendering().mainCamera(), &camera);
    draw();
    keepPicture("spy");
    for (const eng::Vec3 at : {left, right}) {
        const Rgb shown = pixel(screenOf(at));
        EXPECT_GT(shown.r, 0.8f) << "the arrow's red fills the monitor";
        EXPECT_LT(shown.g, 0.3f);
    }
}

TEST_F(Looks, WhatTheViewCannotShowIsNotDrawn) {
    draw();  // the room's prop pictures, drawn once and kept
    draw();
    const int shapes = renderer.stats().shapes;
    auto box = [&](const char* name, eng::Vec3 at, eng::Vec3 size) {
        eng::SceneObject& o = world().create(name);
        o.transform().setLocalPosition(at);
        auto& r = o.add<eng::Renderer>();
        r.size = size;
        r.materials = {eng::Material{.color = {1, 0, 1, 1}, .emission = {1, 0, 1, 1}}};
    };
    box("Beside", {40, 3, 0}, {1, 1, 1});
    box("Behind", {0, 6.2f, -25}, {1, 1, 1});
    // A bar whose middle is off the right edge and whose end reaches in.
    const auto right = static_cast<float>(world().input().screenWidth());
    box("Reaching In", {11, 3, 0}, {10, 0.5f, 0.5f});
    ASSERT_GT(screenOf({11, 3, 0}).x, right);
    ASSERT_LT(screenOf({6.5f, 3, 0}).x, right - 20);
    world().step(eng::Time::kFixedStep);
    const Rgb end = drawnAt(screenOf({6.5f, 3, -0.25f}));
    EXPECT_EQ(renderer.stats().shapes, shapes + 1) << "only the bar reaching in costs a draw";
    EXPECT_GT(end.r, 0.8f) << "and its end shows";
    EXPECT_LT(end.g, 0.3f);
}

TEST_F(Looks, ACameraDrawsIntoItsTextureOnlyWhileAScreenOnViewShowsIt) {
    object("Feed").setActive(false);
    draw();  // the room's prop pictures, drawn once and kept
    draw();
    const int clips = renderer.stats().texturePasses;  // the room's own screens playing clips
    auto camera = [&](const char* name, eng::Vec3 at, const char* texture) {
        eng::SceneObject& o = world().create(name);
        o.transform().setLocalPosition(at);
        auto& c = o.add<eng::Camera>();
        c.orthographicSize = 0.5f;
        c.targetTexture = texture;
    };
    // The wall camera looks at a room far off the main view, where a screen
    // shows the spare camera's texture.
    camera("Wall Camera", {60, 3, -5}, "Wall Feed");
    camera("Spare Camera", {5, 1, -5}, "Spare Feed");
    world().step(eng::Time::kFixedStep);
    draw();
    EXPECT_EQ(renderer.stats().texturePasses, clips + 1) << "the monitors on view show the wall camera; no screen shows the spare";
    eng::SceneObject& screen = world().create("Far Screen");
    screen.transform().setLocalPosition({60, 3, 0});
    auto& shows = screen.add<eng::Renderer>();
    shows.shape = eng::PrimitiveShape::Quad;
    shows.size = {0.6f, 0.6f, 1};
    shows.renderTexture = "Spare Feed";
    world().step(eng::Time::kFixedStep);
    draw();
    EXPECT_EQ(renderer.stats().texturePasses, clips + 2) << "the spare is drawn for the screen the wall camera sees";
    for (const char* monitor : {"Left Monitor", "Right Monitor"}) object(monitor).transform().setLocalPosition({-60, 4.2f, 5.85f});
    world().step(eng::Time::kFixedStep);
    draw();
    EXPECT_EQ(renderer.stats().texturePasses, clips) << "with the monitors off the view neither camera draws";
}

TEST_F(Looks, WordsACameraSeesReadOnItsScreensFromItsFirstFrame) {
    // The camera's target is made in a later frame's own pass, once the
    // room's pictures are painted: an "O" on a sign shows the sign through
    // its middle, not a solid block.
    object("Feed").setActive(false);
    draw();
    const eng::Vec3 left = object("Left Monitor").transform().position();
    const eng::Vec3 arrow = object("Arrow").transform().position();
    eng::SceneObject& spy = world().create("Spy Camera");
    spy.transform().setLocalPosition(arrow + eng::Vec3{0, 0, -5});
    auto& camera = spy.add<eng::Camera>();
    camera.orthographicSize = 0.3f;
    camera.targetTexture = "Wall Feed";
    eng::SceneObject& sign = world().create("Sign");
    sign.transform().setLocalPosition(arrow + eng::Vec3{0, 0, -1});
    auto& plate = sign.add<eng::Renderer>();
    plate.shape = eng::PrimitiveShape::Box;
    plate.size = {0.8f, 0.8f, 0.05f};
    plate.materials = {eng::Material{.color = {1, 1, 1, 1}, .emission = {1, 1, 1, 1}}};
    plate.label = "O";
    plate.labelSize = 0.55f;
    world().step(eng::Time::kFixedStep);
    draw();
    keepPicture("spy-sign");
    int dark = 0;
    for (float x = -0.3f; x <= 0.3f; x += 0.01f) dark += pixel(screenOf(left + eng::Vec3{x, 0, 0})).brightness() < 0.3f;
    EXPECT_GT(pixel(screenOf(left)).brightness(), 0.7f) << "the sign shows through the middle of the O";
    EXPECT_GT(dark, 2) << "the O's sides are drawn";
    // Drawn as finely as its larger screen shows it: smaller screens, fewer
    // pixels to draw; a screen over the whole view, the finest texture.
    const auto drawnPixels = [&](float scale) {
        for (const char* name : {"Left Monitor", "Right Monitor"}) object(name).transform().setLocalScale({scale, scale, 1});
        draw();
        return renderer.stats().texturePixels;
    };
    const int shown = drawnPixels(1);
    EXPECT_LT(drawnPixels(0.25f), shown);
    EXPECT_EQ(drawnPixels(20), eng::render::FrameRenderer::kTextureSize * eng::render::FrameRenderer::kTextureSize);
}

TEST_F(Looks, ABurstOfParticlesIsDrawnUntilItsLifetimeEnds) {
    auto& sparks = *object("Sparks").get<eng::ParticleEmitter>();
    draw();
    EXPECT_EQ(renderer.stats().particles, 0);
    sparks.burst();
    steps(0.2f);
    draw();
    keepPicture("sparks");
    EXPECT_EQ(renderer.stats().particles, 40);
    // They rise from the emitter and spread; gravity turns them back down.
    float highest = 0;
    for (const eng::Particle& p : sparks.particles()) highest = std::max(highest, p.position.y);
    EXPECT_GT(highest, 1.2f);
    steps(1);
    draw();
    EXPECT_EQ(renderer.stats().particles, 0);
}

TEST_F(Looks, AnIconOfAPropShowsThePropOnAClearGroundAndLeavesNothingBehind) {
    eng::SceneObject& slot = object("Gem Slot");
    const eng::Rect at = slot.get<eng::UiRect>()->screenRect();
    const eng::Vec2 middle = at.center(), corner{at.min.x + 4, at.max.y - 4};
    slot.setActive(false);
    draw();  // the room's own pictures are made on the first frame
    draw();
    const Rgb behind = pixel(corner);
    const int passes = renderer.stats().texturePasses;
    slot.setActive(true);
    draw();
    keepPicture("icon");
    EXPECT_EQ(renderer.stats().texturePasses, passes + 1) << "the prop is drawn into its picture";
    const Rgb block = pixel(middle);
    EXPECT_GT(block.r, block.g * 1.5f) << "the red block fills the icon's middle";
    EXPECT_GT(block.r, block.b * 1.5f);
    bool ball = false;  // the blue ball on the block, above the middle
    for (float y = middle.y; y < at.max.y && !ball; y += 2) {
        const Rgb p = pixel({middle.x, y});
        ball = p.b > p.r * 1.5f && p.b > 0.3f;
    }
    EXPECT_TRUE(ball) << "the ball shows above the block";
    const Rgb ground = pixel(corner);
    EXPECT_NEAR(ground.brightness(), behind.brightness(), 0.02f) << "round the prop the room shows through";
    EXPECT_EQ(world().findByName("Gem"), nullptr) << "the template was built for the picture only";
    EXPECT_EQ(world().findByName("Block"), nullptr);
    draw();
    EXPECT_EQ(renderer.stats().texturePasses, passes) << "drawn once, then kept";
}
