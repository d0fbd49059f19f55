#pragma once
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"

namespace game {

// A door between rooms. Its object's name says where it leads
// ("HouseHallwayToBedroom"); tapping it switches the chapter's viewpoint rig.
class Door : public eng::Behaviour {
public:
    EQ_FIELDS(Door)

    void ChangeRoom();
    // Switches the menu's view by name, for the menu's back buttons.
    static void OtherRooms(std::string_view nameDoor);
};

}  // namespace game
