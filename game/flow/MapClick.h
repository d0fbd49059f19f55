#pragma once
// A chapter's piece of the map: tapping it shows the whole map for a while,
// brings out the car that ends the chapter and tells the next step of the story.
#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class MapClick : public eng::Behaviour {
public:
    float moveX = 0, moveY = 0, moveZ = 0;     // local position once picked
    float rotX = 0, rotY = 0, rotZ = 0;        // local Euler rotation once picked
    float scaleX = 1, scaleY = 1, scaleZ = 1;  // local scale once picked
    eng::Ref<eng::SceneObject> CarStart;       // what ends the chapter, brought out here
    eng::Ref<eng::SceneObject> CanvasMenu;     // the chapter's on-screen buttons
    eng::Vec3 oldRotation;                     // Euler angles at start
    EQ_FIELDS(MapClick, moveX, moveY, moveZ, rotX, rotY, rotZ, scaleX, scaleY, scaleZ, CarStart, CanvasMenu,
              oldRotation)

    void start() override { oldRotation = object().transform().localEulerAngles(); }
    void onTapDown() override;

private:
    eng::Routine ShowTheMap();
};

}  // namespace game
