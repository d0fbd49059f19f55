#pragma once
// Every scene change happens behind the curtain: close it, wait until it is
// shut, load the next scene in the background with its activation held, and
// open the curtain and let the scene activate once the load is nearly there.
#include <functional>
#include <string>
#include <variant>

#include "engine/Routine.h"

namespace game {

// A scene by build index or by name.
using SceneTarget = std::variant<int, std::string>;

inline constexpr float kCurtainCloseWait = 4;  // seconds a closing curtain takes to shut with its logo
inline constexpr float kActivationProgress = 0.9f;

// The registered curtain's two moves; skipped without one.
void closeCurtain();
void openCurtain();

// With the curtain already closed: loads `target` with activation held and,
// once the load reaches 0.9, opens the curtain, runs `atActivation` and lets
// the scene activate. A load that ends without activating (a broken scene)
// still opens the curtain and runs `atActivation`, so the player is not left
// behind a shut curtain with input off. While another load is under way it
// does nothing: that change carries the player on.
eng::Routine LoadWhenCurtainClosed(SceneTarget target, std::function<void()> atActivation = {});

// The whole change: close, wait for the curtain, then as above.
eng::Routine LoadBehindCurtain(SceneTarget target, std::function<void()> atActivation = {});

}  // namespace game
