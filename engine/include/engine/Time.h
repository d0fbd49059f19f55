#pragma once
// Game time: advanced by the host one frame at a time.
#include <cstdint>

namespace eng {

struct Time {
    double time = 0;              // seconds of game time since the world began
    float deltaTime = 0;          // length of the current frame
    std::uint64_t frameCount = 0; // frames stepped so far; the first step is frame 1
    float timeScale = 1;          // game time per real second

    // The headless host's fixed step, so every run is reproducible.
    static constexpr float kFixedStep = 1.0f / 60.0f;
};

}  // namespace eng
