/*
 * Keeps a renderer listed with its world's rendering while it is attached, and builds tweens that
 * fade one material's colour. Both public tweens go through one helper, which takes the colour to
 * change as a pointer to member.
 */
#include "engine/Renderer.h"

#include <string>

#include "engine/Log.h"
#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace eng {

void Renderer::attached() { world().rendering().add(*this); }
void Renderer::detached() { world().rendering().remove(*this); }

namespace tween {
namespace {

// A missing material is logged and the tween still runs its time, so a
// completion waiting on it comes as it would have.
Tween materialColor(Renderer& renderer, Color goal, float duration, int index, Color Material::*which,
                    TweenValue value) {
    const auto size = static_cast<int>(renderer.materials.size());
    const bool present = index >= 0 && index < size;
    if (!present)
        log::error("Renderer on " + renderer.object().path() + " has no material " + std::to_string(index) +
                   " to tween (it has " + std::to_string(size) + ")");
    // The start colour is taken when the tween is made, not at its first step.
    const Color from = present ? renderer.materials[static_cast<std::size_t>(index)].*which : goal;
    return on(
        renderer, value, duration,
        [=](Renderer& r, float e) {
            // Checked again at each step, because the material list may have shrunk or grown since
            // the tween was made.
            if (index >= 0 && index < static_cast<int>(r.materials.size()))
                r.materials[static_cast<std::size_t>(index)].*which = lerp(from, goal, e);
        },
        index);
}

}  // namespace

Tween color(Renderer& renderer, Color goal, float duration, int materialIndex) {
    return materialColor(renderer, goal, duration, materialIndex, &Material::color, TweenValue::Color);
}

Tween emission(Renderer& renderer, Color goal, float duration, int materialIndex) {
    return materialColor(renderer, goal, duration, materialIndex, &Material::emission, TweenValue::Emission);
}

}  // namespace tween
}  // namespace eng
