/*
 * Runs the two-stage camera zoom for the view rigs and words their messages about unset fields.
 */
#include "game/camera/ViewRig.h"

#include <string>

#include "engine/Tween.h"
#include "game/camera/Required.h"
#include "game/flow/AccessOptions.h"

namespace game {

bool ViewRig::zoom(const eng::Ref<eng::Camera>& camera, float startSize, float startDuration, float frameSize,
                   std::string_view className, std::string_view operation) const {
    eng::Camera* cam = camera.get();
    if (!cam) {
        reportUnset(className, operation, "its camera");
        return false;
    }
    // Both durations go through flightTime, so the option that adjusts camera flights governs the
    // whole zoom.
    eng::tween::orthoSize(*cam, startSize, AccessOptions::flightTime(startDuration));
    eng::tween::orthoSize(*cam, frameSize, AccessOptions::flightTime(1.0f));
    return true;
}

void ViewRig::reportUnset(std::string_view className, std::string_view operation, std::string_view what) const {
    // The game:: prefix is needed because this member hides the free function of the same name.
    game::reportUnset(*this, std::string(className) + "." + std::string(operation) + ": " + std::string(what));
}

}  // namespace game
