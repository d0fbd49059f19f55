/*
 * Fades the object's image with tweens that routines space out in time. Fade and OnlyFade store
 * their arguments in the fields before starting a routine, because the routine and fadeTo read
 * them from there.
 */
#include "game/camera/FadeInOut.h"

#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace game {

void FadeInOut::setUp() {
    if (auto* image = object().get<eng::Image>())
        eng::tween::fade(*image, 0, 0);  // clear from the first frame
    else
        eng::log::error(object().path() + ": FadeInOut needs an Image on its object");
    // Claimed even without an Image; fadeTo then does nothing, while the waits still run.
    fadeInOutInstance.claim(*this);
}

void FadeInOut::Fade(int x, int y, int z) {
    fadeValueFirst = x;
    fadeValueLast = y;
    fadeWaitTime = z;
    startRoutine(Fading());
}

void FadeInOut::OnlyFade(int x, int y) {
    fadeWaitTime = y;
    fadeValueFirst = x;
    startRoutine(OnlyFading());
}

void FadeInOut::fadeTo(int opacity) {
    if (auto* image = object().get<eng::Image>())
        eng::tween::fade(*image, static_cast<float>(opacity), static_cast<float>(fadeWaitTime));
}

// Each wait spans the tween just started. Fade(1, 0, 2) is opaque at 2 seconds and clear at 4.
eng::Routine FadeInOut::Fading() {
    fadeTo(fadeValueFirst);
    co_await eng::Wait(static_cast<float>(fadeWaitTime));
    fadeTo(fadeValueLast);
    co_await eng::Wait(static_cast<float>(fadeWaitTime));
}

eng::Routine FadeInOut::OnlyFading() {
    fadeTo(fadeValueFirst);
    co_await eng::Wait(static_cast<float>(fadeWaitTime));
}

}  // namespace game
