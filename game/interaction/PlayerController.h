#pragma once
// The tap handler and the game state every behaviour gates on.
//
// One per scene where the player acts on the 3D world. Each frame it turns a
// one-finger tap (down and up on the same pixel, outside the interface, while
// input is on) into a ray through the main camera and dispatches the object it
// hits by tag and name; a two-finger pinch during a close-up returns the camera.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Fields.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Routine.h"

namespace game {

// What the last tap's ray hit. The collider is held by handle, so a hit left
// over from an unloaded scene reads as empty instead of dangling.
struct TapHit {
    eng::Ref<eng::Collider> collider;
    eng::Vec3 point;
    float distance = 0;
};

class PlayerController : public eng::Behaviour {
public:
    // Class-wide game state; lives for the whole run, across scene loads.
    static inline bool playerClickOn = true;     // taps and the pinch are accepted
    static inline int inFocus = 0;               // 0 room view, 1 close-up, 3 camera moving
    static inline int inDialogue = 0;            // 1 while a tapped dialogue is on screen
    static inline bool clickedInventory = false; // an inventory item is selected
    static inline std::string CheckSolution;     // solution name of the selected item
    static inline std::string hitName;           // name of the last tapped object; "Null" once acted on
    static inline int count = 0;                 // digits on the four-position square lock
    static inline int key6count = 0;             // letters on the 6-key keyboard
    static inline int key8count = 0;             // letters on the 8-key keyboard
    static inline int key10count = 0;            // letters on the 10-key keyboard
    static inline int num16count = 0;            // digits on the 16-position number lock
    static inline eng::Vec3 camPosBeforeHit;     // main camera's world position when the close-up began
    static inline eng::Vec3 camRotBeforeHit;     // its Euler angles then
    static inline float camOrthoBeforeHit = 0;   // its orthographic size then
    static inline TapHit hit;                    // the last tap's hit
    EQ_CLASS_VALUES(PlayerController, playerClickOn, inFocus, inDialogue, clickedInventory, CheckSolution,
                    hitName, count, key6count, key8count, key10count, num16count, camPosBeforeHit,
                    camRotBeforeHit, camOrthoBeforeHit)

    EQ_FIELDS(PlayerController)

    // Set by code.
    eng::Ref<eng::Camera> cam;       // the main camera, fetched anew at each tap
    eng::Vec2 beginTouchPosition;    // the single touch when it went down
    eng::Vec2 endTouchPosition;      // ... and when it was lifted
    eng::Vec2 firstTouchPrevPos;     // the two pinch touches in the previous frame
    eng::Vec2 secondTouchPrevPos;
    float touchPrevPosDiff = 0;      // their distance in the previous frame
    float touchesCurvPosDiff = 0;    // their distance in this frame

    void setUp() override;
    void start() override;
    void update() override;

    // Whether an interface element lies under the current pointer.
    bool IsPointerOverUIObject() const;
    // Dispatches the object in `hit`.
    void RayHit();
    // Brings the camera back from a close-up to the pose saved when it began;
    // an object routine.
    eng::Routine LastPos();
    // Tweens the camera to the pose saved when the close-up began; every
    // routine that ends a close-up flies back this way.
    static void flyToPoseBeforeHit(eng::Camera& camera, float seconds);

private:
    void oneFingerTap();
    void pinch();
    // A selected item the inventory no longer holds cannot be dropped anywhere.
    void dropSelectionNotCarried();
    void keypadStep(eng::SceneObject& target);
};

}  // namespace game
