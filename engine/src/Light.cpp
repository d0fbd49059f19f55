#include "engine/Light.h"

#include "engine/Rendering.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace eng {

void Light::attached() { world().rendering().add(*this); }
void Light::detached() { world().rendering().remove(*this); }

Tween tween::color(Light& light, Color goal, float duration) {
    Ref<Light> ref(&light);
    const Color from = light.color;
    return {World::current().tweens().start(light.id(), duration, [=](float e) {
        if (Light* l = ref.get()) l->color = lerp(from, goal, e);
    })};
}

}  // namespace eng
