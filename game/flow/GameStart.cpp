/*
 * Picks between the opening sequence and a direct menu start by onceDone, a static that outlives
 * the scene. The sequence is one chain of waits, and the helpers skip unset objects and missing
 * images, so the timing stays the same without them.
 */
#include "game/flow/GameStart.h"

#include "engine/App.h"
#include "engine/Image.h"
#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "game/camera/CameraRotation.h"
#include "game/hints/AdManager.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/SwipeDetection.h"

namespace game {

namespace {
void setActive(const eng::Ref<eng::SceneObject>& o, bool on) {
    if (eng::SceneObject* object = o.get()) object->setActive(on);
}
eng::Image* imageOf(const eng::Ref<eng::SceneObject>& o) { return o ? o->get<eng::Image>() : nullptr; }
void fade(eng::Image* image, float alpha, float seconds) {
    if (image) eng::tween::fade(*image, alpha, seconds);
}
}  // namespace

void GameStart::start() {
    // This branch sets directly what the sequence would have left behind: covers and controls off,
    // music on.
    if (onceDone == 1) {
        setActive(blackObject, false);
        setActive(musicObject, true);
        setActive(controls, false);
        setActive(whiteImage, false);
        PlayerController::inFocus = 0;
        CameraRotation::CameraRotationScript = true;
    } else {
        // setUp() has already chosen the phone poster, so only a tablet replaces it.
        if (SwipeDetection::isTablet) posterCheck = tabPosterObject;
        startRoutine(OpeningSequence());
    }
    world().rendering().setQualityLevel(kMenuQualityLevel);
}

void GameStart::CloseControls() { setActive(controls, false); }

eng::Routine GameStart::OpeningSequence() {
    eng::Image* poster = imageOf(posterCheck);
    // Splash under a white cover; the controls explanation only until it has been seen once.
    if (eng::settings::hasKey(kControlsKey)) setActive(controls, false);
    // The poster must be transparent before it is switched on below, or it would show in full
    // instead of fading in.
    if (poster) poster->color.a = 0;
    PlayerController::playerClickOn = false;
    setActive(videoObject, true);
    co_await eng::Wait(1);

    setActive(whiteImage, false);
    co_await eng::Wait(4);

    // The poster fades in over the music as the splash ends.
    setActive(musicObject, true);
    fade(poster, 1, 5);
    setActive(videoObject, false);
    setActive(posterCheck, true);
    co_await eng::Wait(5);

    // Poster and black cover fade away to the menu.
    fade(poster, 0, 3);
    fade(imageOf(blackObject), 0, 3);
    // Waits 2 s of the 3 s fade, so input returns after 1 + 4 + 5 + 2 = 12 s, one second before
    // the black cover is switched off.
    co_await eng::Wait(2);

    PlayerController::playerClickOn = true;
    co_await eng::Wait(1);

    setActive(blackObject, false);
    // Set only here, so an opening that did not reach this point plays again at the next menu
    // start.
    onceDone = 1;
    if (AdManager* ads = AdManager::adManaderInstance.get()) ads->RequestInterstitial();
    // The start of the sequence tests only that the key exists, not its value.
    eng::settings::setInt(kControlsKey, 1);
}

}  // namespace game
