/*
 * Turns pointer positions into slider values, which setValue() keeps in range and announces when
 * they change.
 */
#include "engine/Slider.h"

#include <algorithm>

#include "engine/UiRect.h"
#include "engine/SceneObject.h"

namespace eng {

void Slider::setValue(float newValue) {
    // A range authored upside down still keeps the value between its ends.
    newValue = std::clamp(newValue, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (newValue == value) return;
    // Stored before the call, so listeners that read the slider see the new value.
    value = newValue;
    onValueChanged.call(*this, kClassName, value);
}

void Slider::setValueAt(Vec2 screenPoint) {
    const UiRect* rect = object().get<UiRect>();
    if (!rect) return;
    const Rect r = rect->screenRect();
    // Guards the division below against a rectangle without width.
    if (r.size().x <= 0) return;
    const float t = std::clamp((screenPoint.x - r.min.x) / r.size().x, 0.0f, 1.0f);
    // A quarter of the way across a range of 0 to 8 gives 2.
    setValue(lerp(minValue, maxValue, t));
}

void Slider::pointerDown(Vec2 screenPoint) { setValueAt(screenPoint); }

void Slider::pointerDrag(Vec2 screenPoint) {
    if (usable()) setValueAt(screenPoint);
}

}  // namespace eng
