/*
 * Handles the final map piece: Cubelets calls activeCollider to make it tappable, and a tap brings
 * out the end piece and the car and starts the map visit.
 */
#include "game/chapters/hospital/MapLast.h"

#include "engine/Collider.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

std::span<const MapPart::Step> MapLast::steps() const {
    using Do = Step::Do;
    // JoinMap and ShowCircle sit between ToMap and FromMap, so they happen while the map is in
    // view.
    static constexpr Step kSteps[] = {
        {Do::Wait, 1},     {Do::CloseCurtain}, {Do::Wait, 4}, {Do::ToMap},        {Do::OpenCurtain},
        {Do::Wait, 4},     {Do::JoinMap},      {Do::Wait, 3}, {Do::ShowCircle},   {Do::Wait, 3},
        {Do::Wait, 2},     {Do::CloseCurtain}, {Do::Wait, 4}, {Do::FromMap},      {Do::OpenCurtain},
        {Do::Wait, 3},     {Do::InputOn},      {Do::Wait, 1}, {Do::Dialogue, 0, 48, 3},
        {Do::PutAway},
    };
    return kSteps;
}

// The car doubles as the record of the tap; an unset CarStart counts as not taken.
bool MapLast::taken() const {
    const eng::SceneObject* car = CarStart.get();
    return car && car->activeSelf();
}

void MapLast::activeCollider() {
    if (taken()) return;
    if (auto* collider = object().get<eng::Collider>()) collider->enabled = true;
}

void MapLast::onTapDown() {
    steps::show(endPart, *this, "MapLast.endPart", true);
    takeUp();
    steps::show(CarStart, *this, "MapLast.CarStart", true);
}

}  // namespace game
