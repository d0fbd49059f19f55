/*
 * Registers canvases with the interface system and derives their scale from screen height alone,
 * so that layouts keep their height in canvas units.
 */
#include "engine/Canvas.h"

#include <algorithm>

#include "engine/Input.h"
#include "engine/Interface.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

void Canvas::attached() {
    if (referenceResolution.y <= 0)
        log::error("Canvas '" + object().path() +
                   "': referenceResolution needs a height above 0; one canvas unit is one pixel instead");
    world().ui().add(*this);
}

void Canvas::detached() { world().ui().remove(*this); }

float Canvas::scaleFactor() const {
    const float height = static_cast<float>(std::max(1, world().input().screenHeight()));
    // A 1080 pixel high screen with a reference height of 540 gives 2 pixels per unit.
    return referenceResolution.y > 0 ? height / referenceResolution.y : 1.0f;
}

Vec2 Canvas::size() const {
    const Input& input = world().input();
    const float k = scaleFactor();
    // With that factor a 1920x1080 screen measures 960 by 540 units; a wider screen adds width
    // only.
    return {static_cast<float>(std::max(1, input.screenWidth())) / k,
            static_cast<float>(std::max(1, input.screenHeight())) / k};
}

UiFrame Canvas::frame() const {
    const float k = scaleFactor();
    return {{{0, 0}, size()}, {0, 0}, {k, k}};
}

}  // namespace eng
