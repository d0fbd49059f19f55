#pragma once
#include <vector>

#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

namespace game {

// Puts a scene's walls on their authored heights or mirrors them below the
// floor, as the menu's wall-animation option chose, and sets the raised-wall
// heights the room turn uses to match.
class SetWallsPos : public eng::Behaviour {
public:
    // 1 = walls on their authored heights, raised upward; 2 = mirrored below.
    static inline int wallAnimation = 1;
    EQ_CLASS_VALUES(SetWallsPos, wallAnimation)

    // The walls, from entry 1; entry 0 is not used.
    std::vector<eng::Ref<eng::SceneObject>> wallsarray = std::vector<eng::Ref<eng::SceneObject>>(8);
    int numberOfWalls = 0;
    EQ_FIELDS(SetWallsPos, wallsarray, numberOfWalls)

    std::vector<float> wallsYPos;  // authored local heights, indexed like wallsarray

    void setUp() override;
    void moveWalls();

private:
    int wallsInUse() const;
};

}  // namespace game
