#pragma once
// A box-shaped collider, turned and scaled with its object.
#include "engine/Collider.h"

namespace eng {

class BoxCollider : public Collider {
public:
    Vec3 size{1, 1, 1};  // edge lengths in the object's local units; default (1, 1, 1)
    EQ_FIELDS_EXTENDING(BoxCollider, Collider, size)

    ColliderShape worldShape() const override;
};

}  // namespace eng
