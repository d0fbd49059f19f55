#include "game/camera/ArrowIndicator.h"

#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/flow/AccessOptions.h"

namespace game {

// Enabling covers the first set-up too, so one bob runs, not two.
void ArrowIndicator::onEnable() { ArrowStart(); }

// Hidden mid-bob, the arrow stays where it is; its routine ends by itself.
void ArrowIndicator::onDisable() { world().tweens().killAll(object().id()); }

void ArrowIndicator::ArrowStart() { startRoutine(ArrowMove()); }

eng::Routine ArrowIndicator::ArrowMove() {
    // With reduced motion the arrow points from its first height, still.
    if (AccessOptions::reducedMotion()) {
        eng::tween::localMoveAxis(object(), 1, yPos1, 0);
        co_return;
    }
    eng::tween::localMoveAxis(object(), 1, yPos2, 0.5f);
    co_await eng::Wait(0.5f);
    eng::tween::localMoveAxis(object(), 1, yPos1, 0.5f);
    co_await eng::Wait(0.5f);
    ArrowStart();
}

}  // namespace game
