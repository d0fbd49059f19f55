#pragma once
#include "engine/Behaviour.h"
#include "engine/ClassValues.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

namespace game {

// Turns a room's camera rig a quarter turn for each pending horizontal swipe,
// and raises and lowers the walls so the ones facing the camera stay out of
// its way.
class CameraRotation : public eng::Behaviour {
public:
    // A horizontal swipe may turn the room; false during a close-up.
    static inline bool CameraRotationScript = true;
    // Turn lock: while 1, pending swipes stay pending.
    static inline int cameraRotationOn = 0;
    // Height of a raised wall in rooms whose walls stand at ±30 and ±40; the
    // wall mode (SetWallsPos) flips their sign.
    static inline float moveUp30 = 30;
    static inline float moveUp40 = 40;
    EQ_CLASS_VALUES(CameraRotation, CameraRotationScript, cameraRotationOn, moveUp30, moveUp40)

    // The room's four walls, in order around the room.
    eng::Ref<eng::SceneObject> wall1, wall2, wall3, wall4;
    float camSpeedRotation = 0.7f;  // seconds a turn takes (less with reduced motion)
    float wallSpeed = 0.7f;         // seconds a wall move takes (likewise)
    float moveDown = 6.92f;         // world height of a lowered wall
    EQ_FIELDS(CameraRotation, wall1, wall2, wall3, wall4, camSpeedRotation, wallSpeed, moveDown)

    float x = 0;         // the rig's turn about the vertical axis, within -270..270
    float moveThis = 0;  // world height of a raised wall, chosen at set-up

    void setUp() override;
    void update() override;

    void RotateAnimationR();
    void RotateAnimationL();

private:
    void turn(int direction);
    void rotate(int direction);
    void moveWall(int number, float height);
    // An object routine: the turn lock of this room's rig.
    eng::Routine TimeCal();
};

}  // namespace game
