#include "game/flow/SceneChange.h"

#include "engine/SceneManager.h"
#include "engine/World.h"
#include "game/flow/LoadingScreen.h"

namespace game {

// The curtain is the menu's, kept for the whole run; a chapter started on its
// own (a tool's or a test's --scene) changes scenes without one.
void closeCurtain() {
    if (LoadingScreen* curtain = LoadingScreen::loadingScreenInstance.find()) curtain->LoadingIn();
}

void openCurtain() {
    if (LoadingScreen* curtain = LoadingScreen::loadingScreenInstance.find()) curtain->LoadingOut();
}

eng::Routine LoadWhenCurtainClosed(SceneTarget target, std::function<void()> atActivation) {
    eng::SceneManager& scenes = eng::World::current().scenes();
    // One change at a time: a rival one started in the same scene (a second
    // chapter choice, a chapter end during back to the menu) gives way to the
    // change already loading. Its own load would queue behind that one, still
    // held when its routine dies with the old scene, and every later load
    // would wait behind it for good, with input off and the curtain shut.
    if (scenes.loading()) co_return;
    auto load = std::visit([&](const auto& t) { return scenes.loadAsync(t); }, target);
    load->allowSceneActivation = false;
    co_await eng::Until([&] { return load->progress() >= kActivationProgress || load->isDone(); });
    openCurtain();
    if (atActivation) atActivation();
    load->allowSceneActivation = true;
}

eng::Routine LoadBehindCurtain(SceneTarget target, std::function<void()> atActivation) {
    closeCurtain();
    co_await eng::Wait(kCurtainCloseWait);
    co_await LoadWhenCurtainClosed(std::move(target), std::move(atActivation));
}

}  // namespace game
