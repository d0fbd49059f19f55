#pragma once
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/SceneRules.h"

namespace game {

// A door between rooms. Its object's name says where it leads
// ("HouseHallwayToBedroom"); tapping it switches the chapter's viewpoint rig.
class Door : public eng::Behaviour {
public:
    EQ_FIELDS(Door)
    static void describeRules(eng::Rules<Door>& rules) {
        rules.servesTag("Door");
        rules.nameIn("name", roomChangeNames(), [](const Door& door) { return door.object().name(); });
    }

    // Every door name the game knows.
    static const eng::NameTable& roomChangeNames();

    void ChangeRoom();
    // Switches the menu's view by name, for the menu's back buttons.
    static void OtherRooms(std::string_view nameDoor);
};

}  // namespace game
