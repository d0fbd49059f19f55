#pragma once
// A content folder's first scene, drawn offscreen with Mesa's software GL, and
// what is drawn at a point.
#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

#include "Host.h"
#include "PngFile.h"
#include "Runner.h"
#include "TestDisplay.h"
#include "TestFolders.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Rendering.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenTarget.h"

namespace drawn {

struct Rgb {
    float r, g, b;
    float brightness() const { return (r + g + b) / 3; }
};

// A content folder's first scene, drawn offscreen at 1280x720.
struct Drawn : testing::Test {
    explicit Drawn(const std::filesystem::path& folder)
        : content(folder), game{{folder, testsupport::freshDataFolder("render"), "", 1280, 720, 160}} {}
    void SetUp() override {
        ASSERT_TRUE(renderer.start(content));
        ASSERT_TRUE(game.start());
    }
    eng::World& world() { return game.world(); }
    eng::SceneObject& object(const char* name) { return *world().findByName(name); }
    eng::Vec2 tapPoint(const char* name) {
        auto tp = runner.tapPointFor(object(name));
        EXPECT_TRUE(tp.found) << tp.why;
        return tp.point;
    }
    // Where a world point is drawn.
    eng::Vec2 screenOf(eng::Vec3 at) {
        const eng::Vec3 p = world().rendering().mainCamera()->worldToScreenPoint(at);
        return {p.x, p.y};
    }
    // Draws a frame into the target.
    void draw() {
        EXPECT_TRUE(target.bind(world().input().screenWidth(), world().input().screenHeight()));
        renderer.draw(world());
    }
    // The last frame's pixel at the point.
    Rgb pixel(eng::Vec2 p) const {
        const std::uint32_t c = target.readPixel(static_cast<int>(p.x), static_cast<int>(p.y));
        return {static_cast<float>(c >> 24) / 255, static_cast<float>(c >> 16 & 255) / 255,
                static_cast<float>(c >> 8 & 255) / 255};
    }
    // The last frame as a PNG beside the test's data, for a person to look at.
    void keepPicture(const std::string& name) {
        std::string why;
        const auto file = testsupport::freshDataFolder("look-" + name) / (name + ".png");
        EXPECT_TRUE(desktop::writePng(file, target.width(), target.height(), target.readRgb(), why)) << why;
        std::printf("picture: %s\n", file.string().c_str());
    }
    // Draws a frame and reads the pixel a tap at the point lands in.
    Rgb drawnAt(eng::Vec2 p) {
        draw();
        return pixel(p);
    }

    std::filesystem::path content;
    std::unique_ptr<desktop::SdlWindow> window = testdisplay::openGlWindow(1280, 720);
    host::Host game;
    eng::render::FrameRenderer renderer;
    eng::render::OffscreenTarget target;
    std::ostringstream trace;
    runner::Runner runner{game, trace};
};

}  // namespace drawn
