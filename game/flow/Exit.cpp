#include "game/flow/Exit.h"

#include "engine/App.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"

namespace game {

namespace {
constexpr eng::Vec3 kOpenScale{15.49411f, 8.71544f, 1};
constexpr float kPanelSeconds = 0.2f;
}  // namespace

void Exit::ExitButton() {
    if (eng::SceneObject* panel = exitObject.get())
        eng::tween::scale(*panel, kOpenScale, kPanelSeconds);
    else
        eng::log::error(object().path() + ": Exit.exitObject is not set in the scene");
    if (eng::SceneObject* dim = background.get()) dim->setActive(true);
}

void Exit::YesButton() { eng::app::quit(); }

void Exit::NoButton() {
    if (eng::SceneObject* panel = exitObject.get()) eng::tween::scale(*panel, {0, 0, 0}, kPanelSeconds);
    if (eng::SceneObject* dim = background.get()) dim->setActive(false);
}

}  // namespace game
