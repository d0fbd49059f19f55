#pragma once
// eq_desktop: the game in a window, played with a mouse standing in for a
// finger, or with real touches.
//
//     eq_desktop [--content DIR] [--data DIR] [--scene NAME] [--script FILE] [--screenshot OUT.png]
//
// It opens on the build list's menu, or on the scene named. With --script it
// first plays that runner script (as eq_run would); with --screenshot it then
// draws one frame into OUT.png, without showing a window, and ends. Play keeps
// saves and settings in the user's data folder ($XDG_DATA_HOME/emberquay or
// ~/.local/share/emberquay); scripted and screenshot runs in a fresh temporary
// folder; --data names another. Exit status 0, 1 when the script failed, 2 for bad arguments or
// when the content, the window or GL cannot be used.
#include <filesystem>
#include <string>

#include "Host.h"

namespace desktop {

struct DesktopOptions {
    host::HostOptions host;
    std::filesystem::path script;      // played before the first frame; empty: none
    std::filesystem::path screenshot;  // the frame after the script, as PNG; empty: play on in the window
};

// Reads the command line; false, with what was wrong, for unusable arguments.
bool parseArguments(int argc, const char* const* argv, DesktopOptions& options, std::string& error);

class DesktopGame {
public:
    explicit DesktopGame(DesktopOptions options) : options_(std::move(options)) {}
    // Runs to the end; the program's exit status.
    int run();

private:
    int play();

    DesktopOptions options_;
};

}  // namespace desktop
