#pragma once
// The pieces of the whole map, joined at the end of the last chapter.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneObject.h"

namespace game {

class MapJoin : public eng::Behaviour {
public:
    static inline eng::RegisteredInstance<MapJoin> mapJoinInstance{
        "MapJoin", "More than one instance of mapJoinInstance found!"};
    static constexpr float kJoinTime = 1;

    eng::Ref<eng::SceneObject> partOffice, partHouse, partLab, partHospital, partSchool, partWarehouse, partEnd;
    eng::Vec3 office, house, lab, hospital, school, warehouse, end;  // where each piece belongs, local
    EQ_FIELDS(MapJoin, partOffice, partHouse, partLab, partHospital, partSchool, partWarehouse, partEnd, office, house,
              lab, hospital, school, warehouse, end)

    void setUp() override { mapJoinInstance.claim(*this); }
    void JoinMap();
};

}  // namespace game
