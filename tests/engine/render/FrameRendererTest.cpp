// Drawing the test scene with Mesa's software GL: what is drawn at a tap point
// is the object the tap hits, lights and emission, labels, the interface.
#include <gtest/gtest.h>

#include <sstream>

#include "Drawn.h"
#include "Host.h"
#include "Runner.h"
#include "TestDisplay.h"
#include "TestFolders.h"
#include "engine/Collider.h"
#include "engine/Image.h"
#include "engine/Input.h"
#include "engine/Light.h"
#include "engine/Renderer.h"
#include "engine/Rendering.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenTarget.h"

namespace {

const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/engine/render/fixtures";

using drawn::Rgb;

struct DrawnScene : drawn::Drawn {
    DrawnScene() : Drawn(kFixtures) {}
};

}  // namespace

TEST_F(DrawnScene, WhatIsDrawnAtEachTapPointIsTheObjectTheTapHits) {
    // A turned camera; boxes turned and nested under a scaled parent, a sphere,
    // a cylinder, a quad, a plane, one box half behind another; wide and tall screens.
    for (eng::Vec2 screen : {eng::Vec2{1280, 720}, eng::Vec2{720, 1280}}) {
        world().input().setScreen(static_cast<int>(screen.x), static_cast<int>(screen.y), 160);
        world().step(eng::Time::kFixedStep);
        int checked = 0;
        for (eng::Collider* c : world().findAll<eng::Collider>()) {
            if (!c->counts()) continue;
            const auto tp = runner.tapPointFor(c->object());
            if (!tp.found && tp.why.ends_with("outside the current view")) continue;  // a narrow screen sees less
            ASSERT_TRUE(tp.found) << tp.why;
            EXPECT_EQ(renderer.objectAt(world(), tp.point), &c->object())
                << c->object().path() << " at (" << tp.point.x << ", " << tp.point.y << ") on " << screen.x << "x" << screen.y;
            ++checked;
        }
        EXPECT_GE(checked, screen.x > screen.y ? 8 : 5);
        if (screen.x < screen.y) continue;
        // Where the front box covers the one behind, the front one is drawn.
        const eng::Vec3 front = world().rendering().mainCamera()->worldToScreenPoint(object("Front").transform().position());
        EXPECT_EQ(renderer.objectAt(world(), {front.x, front.y}), &object("Front"));
        EXPECT_EQ(renderer.objectAt(world(), {1, 1}), nullptr) << "the background is nothing";
    }
}

TEST_F(DrawnScene, LightsSwitchedOffDarkenTheRoomButNotWhatGlows) {
    const eng::Vec2 crate = tapPoint("Crate"), screen = tapPoint("Screen");
    const Rgb lit = drawnAt(crate);
    EXPECT_GT(lit.r, lit.g * 1.5f) << "the crate is red";
    object("Lamp").setActive(false);
    object("Sun").get<eng::Light>()->enabled = false;
    const Rgb dark = drawnAt(crate);
    EXPECT_LT(dark.brightness(), lit.brightness() * 0.5f);
    EXPECT_GT(dark.brightness(), 0) << "a little ambient light remains";
    const Rgb glow = drawnAt(screen);
    EXPECT_GT(glow.r, 0.7f) << "the emission of the screen shows in the dark";
    EXPECT_GT(glow.g, 0.6f);
    // With no light at all in the scene, it is lit from the camera.
    world().destroy(object("Lamp"));
    world().destroy(object("Sun"));
    world().step(eng::Time::kFixedStep);
    EXPECT_GT(drawnAt(crate).brightness(), dark.brightness() * 2);
}

TEST_F(DrawnScene, AClosedShapeShowsTheSideFacingTheCameraMirroredOrCutOpen) {
    // The far sides of closed shapes are culled: a mirrored crate is drawn as
    // it was, and one the view's near side cuts through shows its inside.
    eng::Transform& crate = object("Crate").transform();
    const eng::Vec2 at = tapPoint("Crate");
    const Rgb plain = drawnAt(at);
    ASSERT_GT(plain.r, plain.g * 1.5f) << "the crate is red";
    for (const eng::Vec3 scale : {eng::Vec3{-1, 1, 1}, eng::Vec3{1, -1, -1}, eng::Vec3{-1, -1, -1}}) {
        crate.setLocalScale(scale);
        const Rgb mirrored = drawnAt(at);
        EXPECT_NEAR(mirrored.r, plain.r, 0.02f) << "scale " << scale.x << ", " << scale.y << ", " << scale.z;
        EXPECT_NEAR(mirrored.g, plain.g, 0.02f) << "scale " << scale.x << ", " << scale.y << ", " << scale.z;
    }
    const eng::Transform& camera = world().rendering().mainCamera()->transform();
    crate.setLocalScale({3, 3, 3});
    crate.setPosition(camera.position() + camera.forward() * 0.5f);
    const Rgb inside = drawnAt({640, 360});
    EXPECT_GT(inside.r, inside.g * 1.5f) << "the crate's inside, not what is beyond it";
}

TEST_F(DrawnScene, AnOpaqueRectangleOverTheWholeScreenLeavesWhatIsUnderItUndrawn) {
    // An image stretched over the canvas, drawn over the bar and the title.
    eng::SceneObject& cover = world().create("Cover", world().findByName("Canvas"));
    auto& rect = cover.add<eng::UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
    auto& image = cover.add<eng::Image>();
    const eng::Vec2 crate = tapPoint("Crate");
    struct Case {
        eng::Color colour;
        eng::Vec2 sizeDelta;
        bool hides;
    };
    const Case cases[] = {{{0.2f, 0.4f, 0.6f, 1}, {0, 0}, true},
                          {{0.2f, 0.4f, 0.6f, 1}, {40, 40}, true},     // beyond the screen's edges
                          {{0.2f, 0.4f, 0.6f, 0.5f}, {0, 0}, false},   // the scene shows through
                          {{0.2f, 0.4f, 0.6f, 1}, {-40, 0}, false}};   // the sides show
    for (const Case& c : cases) {
        image.color = c.colour;
        rect.sizeDelta = c.sizeDelta;
        const Rgb drawn = drawnAt(crate);
        const std::string what = "alpha " + std::to_string(c.colour.a) + ", size beyond the screen " +
                                 std::to_string(c.sizeDelta.x);
        EXPECT_EQ(renderer.stats().shapes == 0, c.hides) << what;
        if (c.hides) {
            EXPECT_NEAR(drawn.r, 0.2f, 0.01f) << what;
            EXPECT_NEAR(drawn.b, 0.6f, 0.01f) << what;
            EXPECT_EQ(renderer.stats().uiTriangles, 2) << what << ": only the cover, over the bar and the title";
        }
    }
}

TEST_F(DrawnScene, ALabelIsPrintedOnTheFrontOfItsShape) {
    const eng::Vec3 c = world().rendering().mainCamera()->worldToScreenPoint(object("Keypad").transform().position());
    auto darkPixels = [&] {
        EXPECT_TRUE(target.bind(world().input().screenWidth(), world().input().screenHeight()));
        renderer.draw(world());
        int dark = 0;
        for (int y = -30; y <= 30; y += 2)
            for (int x = -50; x <= 50; x += 2)
                if ((target.readPixel(static_cast<int>(c.x) + x, static_cast<int>(c.y) + y) >> 24) < 80) ++dark;
        return dark;
    };
    EXPECT_GT(darkPixels(), 40) << "black digits on the pale keypad";
    EXPECT_EQ(renderer.stats().labels, 1);
    // A second keypad below it, labelled alike: one call more, for its box;
    // its label shares the first one's.
    const int calls = renderer.stats().drawCalls;
    const eng::Renderer& keypad = *object("Keypad").get<eng::Renderer>();
    eng::SceneObject& twin = world().create("Twin");
    twin.transform().setLocalPosition(object("Keypad").transform().position() + eng::Vec3{0, -1.6f, 0});
    auto& copy = twin.add<eng::Renderer>();
    copy.shape = keypad.shape;
    copy.size = keypad.size;
    copy.materials = keypad.materials;
    copy.label = keypad.label;
    copy.labelSize = keypad.labelSize;
    copy.labelColor = keypad.labelColor;
    draw();
    EXPECT_EQ(renderer.stats().labels, 2);
    EXPECT_EQ(renderer.stats().drawCalls, calls + 1);
    world().destroy(twin);
    world().step(eng::Time::kFixedStep);
    object("Keypad").get<eng::Renderer>()->label.clear();
    EXPECT_EQ(darkPixels(), 0);
}

TEST_F(DrawnScene, TheInterfaceIsDrawnOverTheSceneWithItsColours) {
    const eng::Vec2 button = object("Back Button").get<eng::UiRect>()->screenRect().center();
    const Rgb drawn = drawnAt(button);
    EXPECT_NEAR(drawn.r, 0x33 / 255.0f, 0.02f);
    EXPECT_NEAR(drawn.g, 0x66 / 255.0f, 0.02f);
    EXPECT_NEAR(drawn.b, 0x99 / 255.0f, 0.02f);
    // The bar's half-transparent black halves what lies below it.
    const eng::Rect bar = object("Bar").get<eng::UiRect>()->screenRect();
    const eng::Vec2 inBar{bar.min.x + 700, bar.center().y};
    const Rgb dimmed = drawnAt(inBar);
    object("Bar").get<eng::Image>()->enabled = false;
    object("Title").setActive(false);
    const Rgb plain = drawnAt(inBar);
    EXPECT_NEAR(dimmed.brightness(), plain.brightness() * (1 - 128.0f / 255), 0.02f);
    // A call for each shape's parts that look alike and the labels; the
    // interface's calls apart.
    const eng::render::FrameStats& s = renderer.stats();
    const int sceneCalls = s.drawCalls - s.uiDrawCalls;
    EXPECT_GT(s.parts, s.shapes) << "boxes have their fronts apart";
    EXPECT_LT(sceneCalls, s.parts + s.labels) << "a box painted alike all round is one call";
    EXPECT_GE(sceneCalls, s.shapes + (s.labels > 0 ? 1 : 0));
}

TEST_F(DrawnScene, PlainPaintAndLettersAreDrawnInTheInterfacesOrder) {
    // Paint and letters are drawn by programs of their own; each must still
    // cover what was laid out before it and nothing laid out after it.
    const eng::Rect title = object("Title").get<eng::UiRect>()->screenRect();
    auto letterPixels = [&] {
        draw();
        int bright = 0;
        for (float y = title.min.y; y < title.max.y; y += 3)
            for (float x = title.min.x; x < title.max.x; x += 3)
                if (pixel({x, y}).brightness() > 0.8f) ++bright;
        return bright;
    };
    EXPECT_GT(letterPixels(), 50) << "white letters over the half-dark bar";
    EXPECT_GE(renderer.stats().uiDrawCalls, 3) << "the bar, its letters, the button";
    eng::SceneObject& cover = world().create("Cover", world().findByName("Canvas"));
    auto& rect = cover.add<eng::UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {-40, 0};  // short of the whole screen, so the scene and the interface under it are still drawn
    cover.add<eng::Image>().color = {0.1f, 0.1f, 0.1f, 1};
    EXPECT_EQ(letterPixels(), 0) << "an opaque panel laid out after the title hides it";
}

// The light loop is written out once a light with i a constant and LIGHT
// defined as it, braces inside it kept, and the text around it as it was; a
// shader without it is unchanged.
TEST(LightLoop, IsWrittenOutOnceForEachLight) {
    const std::string loop(eng::render::FrameRenderer::kLightLoop);
    const std::string shader = "vec3 f() {\n    " + loop + " if (i >= SUNS) { x += a[i]; } }\n    return x;\n}";
    struct Case {
        int lights;
        std::string unrolled;
    };
    const Case cases[] = {
        {0, "vec3 f() {\n    \n    return x;\n}"},
        {2, "vec3 f() {\n    \n#define LIGHT 0\n{ const int i = 0; if (i >= SUNS) { x += a[i]; } }\n#undef LIGHT\n"
            "\n#define LIGHT 1\n{ const int i = 1; if (i >= SUNS) { x += a[i]; } }\n#undef LIGHT\n"
            "\n    return x;\n}"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::render::FrameRenderer::unrollLightLoop(shader, c.lights), c.unrolled);
    EXPECT_EQ(eng::render::FrameRenderer::unrollLightLoop("void main() {}", 3), "void main() {}");
}
