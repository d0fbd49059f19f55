/*
 * Pairs each piece with its local goal and starts all the moves in one pass, so they run side by
 * side; an unset piece is skipped.
 */
#include "game/flow/MapJoin.h"

#include "engine/Tween.h"

namespace game {

void MapJoin::JoinMap() {
    const std::pair<eng::Ref<eng::SceneObject>*, eng::Vec3> pieces[] = {
        {&partOffice, office}, {&partHouse, house},         {&partLab, lab}, {&partHospital, hospital},
        {&partSchool, school}, {&partWarehouse, warehouse}, {&partEnd, end},
    };
    for (const auto& [piece, goal] : pieces)
        if (eng::SceneObject* p = piece->get()) eng::tween::localMove(*p, goal, kJoinTime);
}

}  // namespace game
