// Screenshots of the runner's test room: each object the runner taps is drawn
// at its tap point in its material's colour, the button where `press` taps it,
// and the room darkens when its lamp goes off.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>

#include "DesktopGame.h"
#include "FixtureClasses.h"
#include "Host.h"
#include "Runner.h"
#include "TestDisplay.h"
#include "TestFolders.h"
#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"

namespace {

const std::filesystem::path kSource = EQ_SOURCE_DIR;
const std::filesystem::path kRoom = kSource / "tests/apps/runner/fixtures";

struct Png {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;  // rows from the top down
    eng::Color at(eng::Vec2 p) const {
        // A tap at (x, y) from the bottom-left lands in that pixel; files count rows from the top.
        const auto x = static_cast<std::size_t>(p.x), row = static_cast<std::size_t>(height - 1 - static_cast<int>(p.y));
        const unsigned char* c = &rgb[(row * static_cast<std::size_t>(width) + x) * 3];
        return {c[0] / 255.0f, c[1] / 255.0f, c[2] / 255.0f, 1};
    }
};

Png readPng(const std::filesystem::path& file) {
    Png png;
    int channels = 0;
    unsigned char* data = stbi_load(file.string().c_str(), &png.width, &png.height, &channels, 3);
    if (!data) return png;
    png.rgb.assign(data, data + static_cast<std::size_t>(png.width) * static_cast<std::size_t>(png.height) * 3);
    stbi_image_free(data);
    return png;
}

float brightness(eng::Color c) { return (c.r + c.g + c.b) / 3; }

// Which of the colours the pixel shows, whatever the light: compared by hue
// and saturation (each colour divided by its brightest channel), then by level.
std::string closest(eng::Color pixel, const std::vector<std::pair<std::string, eng::Color>>& colours) {
    auto shape = [](eng::Color c) {
        const float m = std::max({c.r, c.g, c.b, 1e-3f});
        return eng::Vec3{c.r / m, c.g / m, c.b / m};
    };
    std::string best;
    float bestDistance = 1e9f;
    for (const auto& [name, colour] : colours) {
        const float d = (shape(pixel) - shape(colour)).length() + std::abs(brightness(pixel) - brightness(colour)) * 0.2f;
        if (d < bestDistance) bestDistance = d, best = name;
    }
    return best;
}

struct Screenshots : testing::Test {
    static void SetUpTestSuite() { fixture::registerFixtureClasses(eng::ClassRegistry::instance()); }
    void SetUp() override { eng::log::setSink(nullptr); }

    // Plays the script in eq_desktop's game, in this process, and reads its screenshot.
    Png shoot(const std::string& script, const char* name) {
        const auto folder = testsupport::freshDataFolder(name);
        std::ofstream(folder / "shot.run") << script;
        desktop::DesktopOptions options;
        options.host.content = kRoom;
        options.host.dataFolder = folder / "data";
        options.script = folder / "shot.run";
        options.screenshot = folder / "shot.png";
        EXPECT_EQ(desktop::DesktopGame(options).run(), 0);
        return readPng(options.screenshot);
    }
    // The room headless, for the runner's view of where things are; one world
    // at a time, so only once the screenshots are taken.
    host::Host& headless() {
        if (!game) {
            game.emplace(host::HostOptions{kRoom, testsupport::freshDataFolder("headless"), "", 1280, 720, 160});
            EXPECT_TRUE(game->start());
        }
        return *game;
    }
    eng::Vec2 tapPoint(const char* object) {
        std::ostringstream trace;
        auto tp = runner::Runner(headless().world(), trace).tapPointFor(*headless().world().findByName(object));
        EXPECT_TRUE(tp.found) << tp.why;
        return tp.point;
    }
    std::optional<host::Host> game;
};

}  // namespace

TEST_F(Screenshots, TheRoomShowsEachObjectWhereTheRunnerTapsIt) {
    const Png shot = shoot("expect scene Room\n", "room");
    ASSERT_EQ(shot.width, 1280);
    ASSERT_EQ(shot.height, 720);
    eng::World& world = headless().world();
    const eng::Color crate = world.findByName("Box")->get<eng::Renderer>()->materials[0].color;
    const eng::Color wall = world.findByName("Wall")->get<eng::Renderer>()->materials[0].color;
    const std::vector<std::pair<std::string, eng::Color>> colours{
        {"Box", crate}, {"Wall", wall}, {"Hide Button", {0x33 / 255.0f, 0x66 / 255.0f, 0x99 / 255.0f, 1}},
        {"background", eng::render::FrameRenderer::kBackground}};
    EXPECT_EQ(closest(shot.at(tapPoint("Box")), colours), "Box");
    EXPECT_EQ(closest(shot.at(tapPoint("Wall")), colours), "Wall");
    const eng::Rect button = world.findByName("Hide Button")->get<eng::UiRect>()->screenRect();
    EXPECT_EQ(closest(shot.at({std::round(button.center().x), std::round(button.center().y)}), colours), "Hide Button");
    EXPECT_EQ(closest(shot.at({5, 5}), colours), "background");
}

TEST_F(Screenshots, TheRoomDarkensWhenTheButtonSwitchesItsLampOff) {
    const Png lit = shoot("expect active Lamp\n", "lit");
    const Png dark = shoot("press \"Hide Button\"\nexpect inactive Lamp\n", "dark");
    ASSERT_FALSE(lit.rgb.empty());
    ASSERT_FALSE(dark.rgb.empty());
    const eng::Vec2 box = tapPoint("Box");
    EXPECT_LT(brightness(dark.at(box)), brightness(lit.at(box)) * 0.7f);
}

TEST_F(Screenshots, TheProgramWritesAScreenshotOfTheMenuAndRefusesBadArguments) {
    const auto folder = testsupport::freshDataFolder("program");
    const std::string exe = EQ_DESKTOP;
    const auto shot = folder / "menu.png";
    const std::string run = exe + " --content " + (kSource / "content").string() + " --screenshot " + shot.string();
    EXPECT_EQ(std::system(run.c_str()), 0) << run;
    const Png png = readPng(shot);
    EXPECT_EQ(png.width, 1280);
    EXPECT_EQ(png.height, 720);
    EXPECT_NE(std::system((exe + " --fullscreen-please 2>/dev/null").c_str()), 0);
    const std::string failing = exe + " --content " + kRoom.string() + " --script " +
                                (kRoom / "failing.run").string() + " --screenshot " + shot.string() + " >/dev/null 2>&1";
    EXPECT_EQ(WEXITSTATUS(std::system(failing.c_str())), 1) << "a failed script fails the run";
}
