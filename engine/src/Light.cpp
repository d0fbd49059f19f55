/*
 * Keeps lights registered with the world's rendering while attached, and tweens a light's colour
 * from its value at the call to a goal.
 */
#include "engine/Light.h"

#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace eng {

void Light::attached() { world().rendering().add(*this); }
void Light::detached() { world().rendering().remove(*this); }

Tween tween::color(Light& light, Color goal, float duration) {
    const Color from = light.color;
    return tween::on(light, TweenValue::Color, duration, [=](Light& l, float e) { l.color = lerp(from, goal, e); });
}

}  // namespace eng
