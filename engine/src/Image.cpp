/*
 * Starts tweens on an image's colour, taking the start value at the time of the call.
 */
#include "engine/Image.h"

#include "engine/Tween.h"
#include "engine/World.h"

namespace eng {
namespace {

template <typename Write>
Tween onImage(Image& image, float duration, Write write) {
    return tween::on(image, TweenValue::Color, duration, write);
}

}  // namespace

Tween tween::fade(Image& image, float alphaGoal, float duration) {
    const float from = image.color.a;
    // Only alpha is written, so other code may change r, g and b meanwhile. From 1 to 0, e = 0.25
    // gives 0.75.
    return onImage(image, duration, [=](Image& i, float e) { i.color.a = lerp(from, alphaGoal, e); });
}

Tween tween::color(Image& image, Color goal, float duration) {
    const Color from = image.color;
    return onImage(image, duration, [=](Image& i, float e) { i.color = lerp(from, goal, e); });
}

}  // namespace eng
