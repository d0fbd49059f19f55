// eq_desktop: the game in a window; see DesktopGame.h for the command line.
#include <iostream>

#include "DesktopGame.h"

int main(int argc, char** argv) {
    desktop::DesktopOptions options;
    std::string error;
    if (!desktop::parseArguments(argc, argv, options, error)) {
        std::cerr << "eq_desktop: " << error << "\n"
                  << "usage: eq_desktop [--content DIR] [--data DIR] [--scene NAME] [--script FILE] [--screenshot OUT.png]\n";
        return 2;
    }
    return desktop::DesktopGame(std::move(options)).run();
}
