#pragma once
// An orthographic camera looking along its object's forward axis (+Z of its
// rotation), with its right and up axes along the screen's x and y.
//
// Screen points are in pixels from the bottom-left corner of the screen the
// input reports; their z is the depth in front of the camera in world units.
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Physics.h"

namespace eng {

class Camera : public Component {
public:
    bool enabled = true;         // a disabled camera shows nothing and is never the main camera; default on
    float orthographicSize = 5;  // half the view's height in world units; default 5
    // Draws into this render texture instead of the screen (a monitor showing
    // another room); such a camera is never the main camera. Default none.
    std::string targetTexture;
    EQ_FIELDS(Camera, enabled, orthographicSize, targetTexture)

    // The ray from the screen point at depth 0 straight along the view.
    Ray screenPointToRay(Vec2 pixel) const;
    Vec3 screenToWorldPoint(Vec3 screen) const;
    Vec3 worldToScreenPoint(Vec3 world) const;  // the exact inverse of screenToWorldPoint

protected:
    void attached() override;
    void detached() override;

private:
    Vec2 halfView() const;  // half the view's width and height in world units
    Vec2 screenSize() const;
};

}  // namespace eng
