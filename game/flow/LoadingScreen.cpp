/*
 * Drives one curtain through a shared registered instance: the first copy to be set up takes it
 * over and survives scene loads, while later copies destroy their own objects. Set-up derives the
 * closed position from the canvas shape, and LoadingIn and LoadingOut then run routines that order
 * the panel slides and logo fades.
 */
#include "game/flow/LoadingScreen.h"

#include "engine/Canvas.h"
#include "engine/Log.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace game {

// A 1920 by 1080 canvas has ratio 1.78 and gets 600; exactly 1.5 gets 400, and a ratio of 0 falls
// through to 600.
float LoadingScreen::insidePosFor(float r) {
    if (r > 1.5f && r <= 2) return 600;
    if (r > 2 && r <= 2.5f) return 800;
    if (r > 1 && r <= 1.5f) return 400;
    return 600;
}

void LoadingScreen::setUp() {
    // The curtain of the first scene serves the whole run; later copies go.
    if (loadingScreenInstance.exists()) {
        world().destroy(object());
        return;
    }
    loadingScreenInstance.takeOver(*this);
    if (eng::Image* logo = Logo.get()) logo->color.a = 0;
    world().keepAcrossLoads(object());
    if (const eng::Canvas* canvas = leftSide ? leftSide->canvas() : nullptr) {
        const eng::Vec2 size = canvas->size();
        widthCanvas = size.x;
        heightCanvas = size.y;
        ratio = heightCanvas > 0 ? widthCanvas / heightCanvas : 0;
        insidePos = insidePosFor(ratio);
    } else {
        eng::log::warning("LoadingScreen on " + object().path() + ": leftSide is not on a canvas; the curtain keeps insidePos " +
                          std::to_string(insidePos));
    }
}

void LoadingScreen::LoadingIn() { startRoutine(Close()); }
void LoadingScreen::LoadingOut() { startRoutine(Open()); }

// The right panel mirrors the left: 600 sends them to 600 and -600, and -480 sends them to -480
// and 480.
void LoadingScreen::slidePanels(float leftX) {
    if (eng::UiRect* left = leftSide.get()) eng::tween::anchoredPosition(*left, {leftX, left->anchoredPosition.y}, kMoveTime);
    if (eng::UiRect* right = rightSide.get())
        eng::tween::anchoredPosition(*right, {-leftX, right->anchoredPosition.y}, kMoveTime);
    if (!leftSide || !rightSide) eng::log::error("LoadingScreen on " + object().path() + " lacks a curtain panel");
}

eng::Routine LoadingScreen::Close() {
    slidePanels(insidePos);
    co_await eng::Wait(kMoveTime);
    if (eng::Image* logo = Logo.get()) eng::tween::fade(*logo, 1, kLogoTime);
}

eng::Routine LoadingScreen::Open() {
    if (eng::Image* logo = Logo.get()) eng::tween::fade(*logo, 0, kLogoTime);
    // The panels part only after the logo has had its full fade time.
    co_await eng::Wait(kLogoTime);
    slidePanels(-kOpenX);
}

}  // namespace game
