#pragma once
// The random-play soak: a seeded random player that plays a content folder
// through the runner (taps on what the view shows and at random pixels,
// swipes, pinches, interface buttons, waits, scene loads, program restarts
// with the same data folder) and checks after every step what must always
// hold. Each step is a runner line, so a failing run is a script: it is cut
// down to the shortest one that still fails the same way.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace soak {

struct Outcome {
    std::vector<std::string> script;  // the lines played, the failing one last
    std::string failure;              // empty when every check held
};

// One run of `steps` random steps from a fresh data folder.
Outcome play(const std::filesystem::path& content, std::uint64_t seed, int steps);
// The same checks over fixed lines ("restart" restarts the program).
Outcome replay(const std::filesystem::path& content, const std::vector<std::string>& script);
// The shortest part of a failing script found to fail the same way.
std::vector<std::string> shrink(const std::filesystem::path& content, const Outcome& failed);

}  // namespace soak
