#include "engine/Image.h"

#include "engine/Tween.h"
#include "engine/World.h"

namespace eng {
namespace {

// Image tweens look the image up again every frame, so they never write
// through a destroyed one.
template <typename Write>
Tween onImage(Image& image, float duration, Write write) {
    Ref<Image> ref(&image);
    return {World::current().tweens().start(image.id(), duration, [ref, write](float e) {
        if (Image* i = ref.get()) write(*i, e);
    })};
}

}  // namespace

Tween tween::fade(Image& image, float alphaGoal, float duration) {
    const float from = image.color.a;
    return onImage(image, duration, [=](Image& i, float e) { i.color.a = lerp(from, alphaGoal, e); });
}

Tween tween::color(Image& image, Color goal, float duration) {
    const Color from = image.color;
    return onImage(image, duration, [=](Image& i, float e) { i.color = lerp(from, goal, e); });
}

}  // namespace eng
