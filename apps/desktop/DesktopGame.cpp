/*
 * Turns the command line into options and runs the game from them. run settles the data folder,
 * then play builds the window, the sound, the host and the renderer in that order, because the
 * host is given the window's real pixel size and the renderer needs its GL context. A script, if
 * given, is played next; then either one frame goes to a PNG or the loop runs until the game or
 * the window asks to quit.
 */
#include "DesktopGame.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <thread>

#include "DataFolder.h"
#include "DesktopPlatform.h"
#include "LinkOpener.h"
#include "PngFile.h"
#include "Runner.h"
#include "SdlWindow.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/OpenAlOutput.h"
#include "engine/render/FrameRenderer.h"
#include "engine/render/OffscreenTarget.h"
#include "game/GameClasses.h"

namespace desktop {
namespace {

constexpr int kDefaultFrameRate = 60;
constexpr float kLongestFrame = 0.1f;  // a stall (a dragged window) is not a leap in game time

using Clock = std::chrono::steady_clock;

}  // namespace

bool parseArguments(int argc, const char* const* argv, DesktopOptions& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Arguments come in pairs, so an option in last place has no value and is reported here as
        // unexpected. The value itself is not checked: "--scene --script" asks for a scene named
        // "--script".
        if (i + 1 >= argc || arg.rfind("--", 0) != 0) {
            error = "unexpected \"" + arg + "\"";
            return false;
        }
        const char* value = argv[++i];
        if (arg == "--content") options.host.content = value;
        else if (arg == "--data") options.host.dataFolder = value;
        else if (arg == "--scene") options.host.startScene = value;
        else if (arg == "--script") options.script = value;
        else if (arg == "--screenshot") options.screenshot = value;
        else {
            error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

int DesktopGame::run() {
    // A scripted or screenshot run keeps away from the player's saves.
    const bool scratch = options_.host.dataFolder.empty() && (!options_.script.empty() || !options_.screenshot.empty());
    if (scratch) {
        std::string why;
        options_.host.dataFolder = host::freshDataFolder("eq_desktop", why);
        if (options_.host.dataFolder.empty()) {
            std::cerr << "eq_desktop: " << why << "\n";
            return 2;
        }
    } else if (options_.host.dataFolder.empty()) {
        options_.host.dataFolder = userDataFolder(game::kDataFolderName);
    }
    // The host lives inside play, so it has been destroyed by the time the scratch folder is
    // removed below.
    const int status = play();
    if (scratch) {
        std::error_code ec;
        // The error code form does not throw, so a folder that cannot be removed leaves the exit
        // status as play returned it.
        std::filesystem::remove_all(options_.host.dataFolder, ec);
    }
    return status;
}

int DesktopGame::play() {
    std::string script;
    if (!options_.script.empty()) {
        std::ifstream in(options_.script);
        if (!in) {
            std::cerr << "eq_desktop: cannot read " << options_.script.string() << "\n";
            return 2;
        }
        std::stringstream text;
        text << in.rdbuf();
        script = text.str();
    }
    SdlWindow window;
    std::string why;
    const bool shotOnly = !options_.screenshot.empty();
    if (!window.open("Emberquay", options_.host.screenWidth, options_.host.screenHeight, shotOnly, why)) {
        std::cerr << "eq_desktop: " << why << "\n";
        return 2;
    }
    const eng::Vec2 pixels = window.pixelSize();
    // The window may differ from the size asked for, and on a dense screen has more pixels than
    // points. The host passes these numbers to the input when it is constructed, so they must be
    // set before that.
    options_.host.screenWidth = static_cast<int>(pixels.x);
    options_.host.screenHeight = static_cast<int>(pixels.y);
    options_.host.dotsPerInch = window.dotsPerInch();
    // Made before the game so it outlives the world's sources; a screenshot run stays silent.
    const std::unique_ptr<eng::OpenAlOutput> sound = shotOnly ? nullptr : eng::OpenAlOutput::openDevice();
    host::Host game(options_.host);
    game.world().audio().setOutput(sound.get());
    eng::render::FrameRenderer renderer;
    if (!renderer.start(options_.host.content) || !game.start()) return 2;
    eng::World& world = game.world();

    int status = 0;
    if (!script.empty()) {
        runner::Runner player(game, std::cout);
        // A failed script only sets the status: the screenshot is still taken, or the window still
        // opens for play, and 1 is returned at the end.
        if (!player.run(script, options_.script.string())) status = 1;
    }
    if (shotOnly) {
        eng::render::OffscreenTarget target;
        if (!target.bind(world.input().screenWidth(), world.input().screenHeight())) {
            std::cerr << "eq_desktop: the GL driver refuses an offscreen framebuffer\n";
            return 2;
        }
        renderer.draw(world);
        if (!writePng(options_.screenshot, target.width(), target.height(), target.readRgb(), why)) {
            std::cerr << "eq_desktop: " << why << "\n";
            return 2;
        }
        return status;
    }

    // Interactive play: the window's events are the input, and the player's
    // links and the store page open in the browser; scripted runs only record them.
    DesktopPlatform platform(window, renderer, world.input());
    game.setPlatform(&platform);
    eng::app::setLinkOpener(desktop::openLink);
    eng::app::setPageOpener([](const std::filesystem::path& file, const std::string&) {
        desktop::openLink("file://" + std::filesystem::absolute(file).generic_string());
    });
    // Starting from -1 makes the first pass apply a setting of 0 or 1; later passes call the
    // window only when the game changes it.
    int vsync = -1;
    auto last = Clock::now();
    while (!eng::app::quitRequested() && !platform.quitAsked()) {
        if (eng::app::vSyncCount() != vsync) window.setVSync(vsync = eng::app::vSyncCount());
        const auto now = Clock::now();
        // Real time since the last pass, cut to the limit: after a 3 second stall the game moves
        // on by 0.1 s.
        const float dt = std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame);
        last = now;
        game.frame(dt);
        window.present();
        // Keep to the frame rate the game asks for, whatever the display's refresh.
        const int fps = eng::app::targetFrameRate() > 0 ? eng::app::targetFrameRate() : kDefaultFrameRate;
        // The wait is counted from the start of the pass, so the work is part of it: at 60 frames
        // a second, 6 ms of work leaves about 10.7 ms of sleep. A pass that overran does not
        // sleep.
        std::this_thread::sleep_until(now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps)));
    }
    eng::app::setLinkOpener(nullptr);
    return status;
}

}  // namespace desktop
