/*
 * Converts between an object's local placement and world space by walking up its parents. Only
 * local values are written; world values are worked out on each call, and a world value being set
 * is first brought into the parent's space.
 */
#include "engine/Transform.h"

#include "engine/SceneObject.h"

namespace eng {

const Transform* Transform::parentTransform() const {
    SceneObject* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

Vec3 Transform::transformPoint(Vec3 local) const {
    // Scale, then rotation, then position: unrotated at (5, 0, 0) with scale 2, the point (1, 0,
    // 0) lands on (7, 0, 0).
    Vec3 inParent = localPosition_ + localRotation_ * scaled(localScale_, local);
    const Transform* p = parentTransform();
    return p ? p->transformPoint(inParent) : inParent;
}

Vec3 Transform::inverseTransformPoint(Vec3 world) const {
    const Transform* p = parentTransform();
    Vec3 inParent = p ? p->inverseTransformPoint(world) : world;
    Vec3 v = localRotation_.inverse() * (inParent - localPosition_);
    // An axis scaled to 0 has no inverse, so it yields 0 instead of infinity.
    auto safeDiv = [](float a, float b) { return b != 0 ? a / b : 0.0f; };
    return {safeDiv(v.x, localScale_.x), safeDiv(v.y, localScale_.y), safeDiv(v.z, localScale_.z)};
}

Vec3 Transform::position() const {
    const Transform* p = parentTransform();
    return p ? p->transformPoint(localPosition_) : localPosition_;
}

Quat Transform::rotation() const {
    const Transform* p = parentTransform();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

// Multiplies the scales axis by axis and leaves rotation out, so the skew of a rotated child under
// an uneven scale is lost.
Vec3 Transform::lossyScale() const {
    const Transform* p = parentTransform();
    return p ? scaled(p->lossyScale(), localScale_) : localScale_;
}

void Transform::setPosition(Vec3 world) {
    const Transform* p = parentTransform();
    localPosition_ = p ? p->inverseTransformPoint(world) : world;
}

void Transform::setRotation(Quat world) {
    const Transform* p = parentTransform();
    localRotation_ = normalized(p ? p->rotation().inverse() * world : world);
}

}  // namespace eng
