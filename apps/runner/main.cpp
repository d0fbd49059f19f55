// eq_run: plays a script of player actions against the game without a window.
//
//     eq_run [--content DIR] [--data DIR] [--scene NAME] [--screen WxH@DPI] [--quiet] SCRIPT
//
// --screen plays on a screen of that many pixels and dots per inch (the
// browser test computes its taps on the page's own canvas with it).
//
// Saves and settings go to a fresh temporary folder unless --data names one,
// so a run never touches a player's progress. Exit status 0 when every line
// held, 1 when one failed, 2 for bad arguments or unusable content.
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "Host.h"
#include "Runner.h"
#include "engine/Log.h"

namespace {

int usage() {
    std::cerr << "usage: eq_run [--content DIR] [--data DIR] [--scene NAME] [--screen WxH@DPI] [--quiet] SCRIPT\n";
    return 2;
}

// "640x360@48": whole pixels and a density, all above 0.
bool parseScreen(const char* text, host::HostOptions& options) {
    int width = 0, height = 0, used = 0;
    float dpi = 0;
    if (std::sscanf(text, "%dx%d@%f%n", &width, &height, &dpi, &used) != 3 || text[used] != '\0') return false;
    if (width <= 0 || height <= 0 || !(dpi > 0)) return false;
    options.screenWidth = width;
    options.screenHeight = height;
    options.dotsPerInch = dpi;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    host::HostOptions options;
    std::string script;
    bool quiet = false, ownData = false;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
        if (arg == "--content") {
            const char* v = value();
            if (!v) return usage();
            options.content = v;
        } else if (arg == "--data") {
            const char* v = value();
            if (!v) return usage();
            options.dataFolder = v;
        } else if (arg == "--scene") {
            const char* v = value();
            if (!v) return usage();
            options.startScene = v;
        } else if (arg == "--screen") {
            const char* v = value();
            if (!v || !parseScreen(v, options)) return usage();
        } else if (arg == "--quiet") {
            quiet = true;
        } else if (!arg.empty() && arg[0] != '-' && script.empty()) {
            script = arg;
        } else {
            return usage();
        }
    }
    if (script.empty()) return usage();
    std::ifstream in(script);
    if (!in) {
        std::cerr << "eq_run: cannot read " << script << "\n";
        return 2;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (options.dataFolder.empty()) {
        std::string why;
        options.dataFolder = host::freshDataFolder("eq_run", why);
        if (options.dataFolder.empty()) {
            std::cerr << "eq_run: " << why << "\n";
            return 2;
        }
        ownData = true;
    }
    if (quiet) eng::log::setSink(nullptr);

    host::Host game(options);
    if (!game.start()) return 2;
    std::ostringstream sink;
    std::ostream& trace = quiet ? static_cast<std::ostream&>(sink) : std::cout;
    runner::Runner runner(game, trace);
    auto began = std::chrono::steady_clock::now();
    bool ok = runner.run(text.str(), script);
    double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    double played = game.world().time().time;
    if (!ok && quiet) std::cout << sink.str();
    std::printf("%s: %.2f s of game time in %.3f s (%.0f times real time)\n", ok ? "passed" : "FAILED", played, real,
                real > 0 ? played / real : 0.0);
    if (ownData) {
        std::error_code ec;
        std::filesystem::remove_all(options.dataFolder, ec);
    }
    return ok ? 0 : 1;
}
