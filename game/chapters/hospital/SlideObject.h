#pragma once
// Something that slides under the finger across the surface it lies on: while
// dragged it follows the finger on the level plane at its own height, and room
// taps are held until the finger is lifted or taken away, wherever that is.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"

namespace game {

class SlideObject : public eng::Behaviour {
public:
    EQ_FIELDS(SlideObject)

    void start() override;
    void onDragStart(const eng::Drag& drag) override { follow(drag); }
    void onDrag(const eng::Drag& drag) override { follow(drag); }
    void onDragEnd(const eng::Drag& drag) override;

private:
    void follow(const eng::Drag& drag);
    float x = 0, y = 0, z = 0;  // world position at start
    eng::Vec3 endPosition;      // the finger's last point on the plane
};

}  // namespace game
