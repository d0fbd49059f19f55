// Screenshots of the runner's test room and of the play-core fixture chapter:
// each object the runner taps is drawn at its tap point in its material's
// colour, the button where `press` taps it, the room darkens when its lamp goes
// off, and a close-up, a selected item and a dialogue show on screen; and the
// real menu's achievements panel over the menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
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
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/UiRect.h"
#include "engine/World.h"
#include "engine/render/FrameRenderer.h"
#include "game/camera/CameraChangeMenu.h"
#include "game/flow/GameStart.h"
#include "game/inventory/InventorySlot.h"

namespace {

const std::filesystem::path kSource = EQ_SOURCE_DIR;
const std::filesystem::path kRoom = kSource / "tests/apps/runner/fixtures";
const std::filesystem::path kChapter = kSource / "tests/game/fixtures/chapter";
const std::filesystem::path kGame = kSource / "content";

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
    Png shoot(const std::string& script, const char* name, const std::filesystem::path& content = kRoom,
              const std::string& scene = "") {
        const auto folder = testsupport::freshDataFolder(name);
        std::ofstream(folder / "shot.run") << script;
        desktop::DesktopOptions options;
        options.host.content = content;
        options.host.startScene = scene;
        options.host.dataFolder = folder / "data";
        options.script = folder / "shot.run";
        options.screenshot = folder / "shot.png";
        EXPECT_EQ(desktop::DesktopGame(options).run(), 0);
        return readPng(options.screenshot);
    }
    // The scene headless, after the same script, for the runner's view of
    // where things are; one world at a time, so only once the screenshots are taken.
    host::Host& headless(const std::filesystem::path& content = kRoom, const std::string& script = "",
                         const std::string& scene = "") {
        if (!game) {
            game.emplace(host::HostOptions{content, testsupport::freshDataFolder("headless"), scene, 1280, 720, 160});
            EXPECT_TRUE(game->start());
            std::ostringstream trace;
            EXPECT_TRUE(runner::Runner(*game, trace).run(script, "headless")) << trace.str();
        }
        return *game;
    }
    eng::Vec2 tapPoint(const char* object) {
        std::ostringstream trace;
        auto tp = runner::Runner(headless(), trace).tapPointFor(*headless().world().findByName(object));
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

namespace {

// The fixture chapter's living room, entered from outside.
const std::string kLivingRoom = "expect scene Chapter\ntap HouseOutsideToLiving\nwait 1\n";
const std::string kCloseUp = kLivingRoom + "tap Drawer\nwait 1\n";
const std::string kKeyCarried = kCloseUp + "tap Key\npinch\nwait 1\n";
const std::string kKeySelected = kKeyCarried + "press \"Slot 0\"\n";
const std::string kDialogue = kLivingRoom + "tap \"Family Photo\"\nwait 0.5\n";

eng::Color colourOf(eng::World& world, const char* object) {
    return world.findByName(object)->get<eng::Renderer>()->materials[0].color;
}

// How many clearly different colours a screen rectangle holds: words on a
// picture make many, a plain surface few.
std::size_t coloursIn(const Png& png, eng::Rect r) {
    std::vector<unsigned> seen;
    for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); y += 2)
        for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); x += 2) {
            eng::Color c = png.at({static_cast<float>(x), static_cast<float>(y)});
            unsigned key = static_cast<unsigned>(c.r * 15) << 8 | static_cast<unsigned>(c.g * 15) << 4 |
                           static_cast<unsigned>(c.b * 15);
            if (std::find(seen.begin(), seen.end(), key) == seen.end()) seen.push_back(key);
        }
    return seen.size();
}

}  // namespace

TEST_F(Screenshots, TheChapterRoomShowsWhatTheRunnerTaps) {
    const Png shot = shoot(kLivingRoom, "chapter-room", kChapter);
    eng::World& world = headless(kChapter, kLivingRoom).world();
    const std::vector<std::pair<std::string, eng::Color>> colours{
        {"Drawer", colourOf(world, "Drawer")},
        {"Cabinet", colourOf(world, "Cabinet")},
        {"HouseLivingToHallway", colourOf(world, "HouseLivingToHallway")},
        {"Family Photo", colourOf(world, "Family Photo")},
        {"background", eng::render::FrameRenderer::kBackground}};
    for (const char* name : {"Drawer", "HouseLivingToHallway", "Family Photo"})
        EXPECT_EQ(closest(shot.at(tapPoint(name)), colours), name);
}

TEST_F(Screenshots, TheCloseUpShowsTheKeyInsideTheDrawer) {
    const Png shot = shoot(kCloseUp, "chapter-closeup", kChapter);
    eng::World& world = headless(kChapter, kCloseUp).world();
    const std::vector<std::pair<std::string, eng::Color>> colours{
        {"Key", colourOf(world, "Key")}, {"Drawer", colourOf(world, "Drawer")},
        {"background", eng::render::FrameRenderer::kBackground}};
    EXPECT_EQ(closest(shot.at(tapPoint("Key")), colours), "Key");
}

TEST_F(Screenshots, TheSelectedItemIsLitInItsSlot) {
    const Png carried = shoot(kKeyCarried, "chapter-carried", kChapter);
    const Png selected = shoot(kKeySelected, "chapter-selected", kChapter);
    eng::World& world = headless(kChapter, kKeySelected).world();
    const eng::Rect slot = world.findByPath("/Inventory Bar/Slots/Slot 0")->get<eng::UiRect>()->screenRect();
    const eng::Rect empty = world.findByPath("/Inventory Bar/Slots/Slot 1")->get<eng::UiRect>()->screenRect();
    EXPECT_GT(coloursIn(carried, slot), coloursIn(carried, empty)) << "the key's icon fills its slot";
    // Near the slot's top-left corner the icon is clear: the highlight shows there.
    const eng::Vec2 corner{std::round(slot.min.x + slot.size().x * 0.1f), std::round(slot.min.y + slot.size().y * 0.9f)};
    const eng::Color lit = world.findByPath("/Inventory Bar/Slots/Slot 0")->get<game::InventorySlot>()->swap;
    const std::vector<std::pair<std::string, eng::Color>> colours{{"lit", lit}, {"slot", {0.19f, 0.19f, 0.19f, 1}}};
    EXPECT_EQ(closest(carried.at(corner), colours), "slot");
    EXPECT_EQ(closest(selected.at(corner), colours), "lit");
}

TEST_F(Screenshots, ADialogueShowsItsWords) {
    const Png before = shoot(kLivingRoom, "chapter-before-dialogue", kChapter);
    const Png shot = shoot(kDialogue, "chapter-dialogue", kChapter);
    eng::World& world = headless(kChapter, kDialogue).world();
    const eng::Rect bubble = world.findByPath("/Dialogue Canvas/Dialogue Panel/Bubble")->get<eng::UiRect>()->screenRect();
    ASSERT_GT(bubble.size().x, 100) << "the speech picture is open";
    EXPECT_GT(coloursIn(shot, bubble), coloursIn(before, bubble) + 2) << "the words region is not empty";
}

TEST_F(Screenshots, TheHousesKeyShowsInItsSlotAsTheBrassKeyThatWasPickedUp) {
    const std::string opening = "expect scene House\nwait 4\npress \"Start Button\"\nwait 8.5\n";
    const std::string picked = opening + "tap \"House Key 1\"\nwait 0.5\n";
    const Png before = shoot(opening, "house-before-key", kGame, "House");
    const Png carried = shoot(picked, "house-key", kGame, "House");
    eng::World& world = headless(kGame, picked, "House").world();
    const eng::Rect slot = world.findByPath("/Inventory Bar/Slots/Slot 0")->get<eng::UiRect>()->screenRect();
    const eng::Rect next = world.findByPath("/Inventory Bar/Slots/Slot 1")->get<eng::UiRect>()->screenRect();
    // The key's brass, lit or in shade: warm, well above grey.
    auto brass = [](const Png& png, eng::Rect r) {
        int n = 0;
        for (int y = static_cast<int>(r.min.y); y < static_cast<int>(r.max.y); ++y)
            for (int x = static_cast<int>(r.min.x); x < static_cast<int>(r.max.x); ++x) {
                const eng::Color c = png.at({static_cast<float>(x), static_cast<float>(y)});
                if (c.r > c.g && c.g > c.b && c.r - c.b > 0.3f && c.r > 0.45f) ++n;
            }
        return n;
    };
    EXPECT_EQ(brass(before, slot), 0) << "an empty slot";
    EXPECT_GT(brass(carried, slot), 40) << "the slot shows the brass key, drawn from its prop";
    EXPECT_EQ(brass(carried, next), 0) << "and the next slot stays empty";
}

// The real menu after its opening: the achievements button opens the panel
// over the menu with a row of words for each chapter, and its close button
// takes it away again.
TEST_F(Screenshots, TheMenusAchievementsPanelShowsItsRowsOverTheMenuAndCloses) {
    const std::filesystem::path content = kSource / "content";
    const std::string open = "wait 12.5\npress \"Controls Done\"\npress \"Achievements Button\"\nwait 0.5\n";
    // Each run a first launch, as a new process is: the opening plays once a
    // run, and the menu opens on its main view.
    const auto firstLaunch = [] {
        game::GameStart::onceDone = 0;
        game::CameraChangeMenu::once = 0;
    };
    firstLaunch();
    const Png shown = shoot(open, "menu-achievements", content);
    firstLaunch();
    const Png closed = shoot(open + "press \"/Panels Canvas/Achievements Panel/Close\"\nwait 0.5\n", "menu-closed", content);
    firstLaunch();
    eng::World& world = headless(content, open).world();
    const eng::SceneObject* panel = world.findByPath("/Panels Canvas/Achievements Panel");
    ASSERT_NE(panel, nullptr);
    const eng::Rect area = panel->get<eng::UiRect>()->screenRect();
    ASSERT_GT(area.size().x, 400) << "the panel is open";
    const eng::Color plain = panel->get<eng::Image>()->color;
    // Its margin, left of the rows, and the first and last rows' words.
    const eng::Vec2 margin{area.min.x + 8, area.min.y + area.size().y / 2};
    const std::vector<std::pair<std::string, eng::Color>> colours{{"panel", plain}, {"black", {0, 0, 0, 1}}};
    EXPECT_EQ(closest(shown.at(margin), colours), "panel");
    for (const char* row : {"House Row", "Hospital Row"}) {
        const eng::Rect words = panel->find(row)->get<eng::UiRect>()->screenRect();
        const eng::Rect blank{{words.max.x - 8, words.min.y}, words.max};  // the words are short and start on the left
        EXPECT_GT(coloursIn(shown, words), coloursIn(shown, blank) + 2) << row << " has its words";
    }
    const eng::Color before = shown.at(margin), after = closed.at(margin);
    EXPECT_GT(std::abs(before.r - after.r) + std::abs(before.g - after.g) + std::abs(before.b - after.b), 0.1f)
        << "closed, the menu shows there again";
}
