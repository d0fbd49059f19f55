#include "game/chapters/school/ShovelShake.h"

#include "engine/Renderer.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void ShovelShake::setUp() { shovelShakeInstance.claim(*this); }

void ShovelShake::Movement() {
    if (eng::SceneObject* shovel = required(Shovel, *this, "ShovelShake.Shovel"))
        if (auto* model = shovel->get<eng::Renderer>()) model->enabled = true;
    // The key lies in place, unseen, from the first dig: a return to the menu
    // saves after a few seconds whatever still plays, and must find it there.
    if (eng::SceneObject* found = required(key, *this, "ShovelShake.key")) {
        found->setActive(true);
        if (auto* look = found->get<eng::Renderer>()) look->enabled = false;
    }
    i = 1;
    startSceneRoutine(Digging());
    PlayerController::playerClickOn = false;
}

eng::Routine ShovelShake::Digging() {
    for (; i <= kDigs; ++i) {
        // The blade goes in...
        steps::move(Shovel, *this, "ShovelShake.Shovel", {0.083f, 0, 0.162f}, 1);
        co_await eng::Wait(0.8f);
        playSound("Shovel");
        co_await eng::Wait(0.2f);
        // ...and throws the earth up.
        if (eng::ParticleEmitter* mud = required(mudParticles, *this, "ShovelShake.mudParticles")) mud->burst();
        steps::move(Shovel, *this, "ShovelShake.Shovel", {0.176f, 0, 0.324f}, 1);
        co_await eng::Wait(1);
    }
    PlayerController::playerClickOn = true;
    co_await eng::Wait(0.5f);
    // The hole shows the key.
    playSound("Right Answer");
    steps::show(Shovel, *this, "ShovelShake.Shovel", false);
    steps::show(groundPart, *this, "ShovelShake.groundPart", false);
    if (eng::SceneObject* found = required(key, *this, "ShovelShake.key"))
        if (auto* look = found->get<eng::Renderer>()) look->enabled = true;
}

}  // namespace game
