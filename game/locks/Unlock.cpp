/*
 * Plays the numbered unlock effects from one table of steps. runUnlockEffect stores the number on
 * the registered Unlock and starts UnlockCoroutine, which walks kEffects from top to bottom and
 * picks the rows carrying that number. Waits suspend the coroutine itself; the other steps go to
 * apply, which looks up the step's target on the running Unlock and acts on it. The rows are
 * constant data, while the scene objects and the time field are read from the component when a
 * step runs.
 */
#include "game/locks/Unlock.h"

#include <string>
#include <string_view>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {

// One of the effects' scene objects, with its field name for the error report.
struct Target {
    // A pointer to member, not to an object: the table is constexpr, and apply reads the field
    // from the Unlock it is given. Null marks a step without a target.
    eng::Ref<eng::SceneObject> Unlock::*field = nullptr;
    std::string_view name;
};
// The # operator turns the field name into text, so the member pointer and the name in the error
// report come from one spelling.
#define UNLOCK_TARGET(field) Target{&Unlock::field, #field}

// One step of an effect.
struct Step {
    enum class Do { Sound, Show, Hide, EnableCollider, Rotate, Move, MoveAxis, Place, Wait, Dialogue, Retire };
    Do what = Do::Sound;
    Target target{};
    std::string_view sound{};
    eng::Vec3 to{};          // Rotate: local angles; Move, Place: local position
    eng::Vec3 angles{};      // Place: local angles
    int axis = 0;            // MoveAxis: 0, 1, 2 = x, y, z
    float value = 0;         // MoveAxis: local coordinate
    float seconds = 0;       // Rotate, Move, MoveAxis: duration (kOverTime: the `time` field); Wait
    int number = 0;          // Dialogue: dialogue shown (character 3); Retire: trigger retired
};

// Marks a row whose duration comes from the time field; no real duration is negative, so the two
// can't be confused.
constexpr float kOverTime = -1;

// These helpers set just the members their kind of step reads. Designated initializers must follow
// the declaration order in Step; the rest keep their defaults.
constexpr Step sound(std::string_view name) { return {.what = Step::Do::Sound, .sound = name}; }
constexpr Step show(Target t) { return {.what = Step::Do::Show, .target = t}; }
constexpr Step hide(Target t) { return {.what = Step::Do::Hide, .target = t}; }
constexpr Step enableCollider(Target t) { return {.what = Step::Do::EnableCollider, .target = t}; }
constexpr Step rotate(Target t, eng::Vec3 angles, float seconds) {
    return {.what = Step::Do::Rotate, .target = t, .to = angles, .seconds = seconds};
}
constexpr Step move(Target t, eng::Vec3 position, float seconds) {
    return {.what = Step::Do::Move, .target = t, .to = position, .seconds = seconds};
}
constexpr Step moveAxis(Target t, int axis, float value, float seconds) {
    return {.what = Step::Do::MoveAxis, .target = t, .axis = axis, .value = value, .seconds = seconds};
}
constexpr Step place(Target t, eng::Vec3 position, eng::Vec3 angles) {
    return {.what = Step::Do::Place, .target = t, .to = position, .angles = angles};
}
constexpr Step wait(float seconds) { return {.what = Step::Do::Wait, .seconds = seconds}; }
constexpr Step dialogue(int n) { return {.what = Step::Do::Dialogue, .number = n}; }
constexpr Step retire(int k) { return {.what = Step::Do::Retire, .number = k}; }

constexpr int kX = 0, kY = 1, kZ = 2;

// Every effect, its steps in order. A number not listed does nothing.
constexpr struct {
    // Rows with the same number form one effect and run in the order they stand here, so moving a
    // row changes the timing. In effect 4 the bill starts a 4 second move, wait(4) lets that time
    // pass, and only then does place set the final position and angles.
    int effect;
    Step step;
} kEffects[] = {
    // Hospital
    {1, sound("Door Open")},
    {1, rotate(UNLOCK_TARGET(HospitalHallway2Door), {0, 0, 30}, kOverTime)},
    {1, show(UNLOCK_TARGET(HospitalPrivateDoorCollider))},
    {1, dialogue(9)},
    {1, retire(3)},

    {2, sound("Drawer Open")},
    {2, moveAxis(UNLOCK_TARGET(HospitalReceptionDrawer), kZ, -8.15f, 1)},
    {2, enableCollider(UNLOCK_TARGET(HospitalReceptionDrawer))},
    {2, enableCollider(UNLOCK_TARGET(HospitalHallway1Key))},
    {2, dialogue(10)},

    {3, wait(1)},
    {3, sound("Otp")},
    {3, show(UNLOCK_TARGET(HospitalDentalMobile))},
    {3, dialogue(53)},

    // Lab
    {4, hide(UNLOCK_TARGET(LabSquareLockOff))},
    {4, wait(1)},
    {4, sound("Printout")},
    {4, move(UNLOCK_TARGET(LabBill), {0.413f, 0.562f, 0.174f}, 4)},
    {4, wait(4)},
    {4, place(UNLOCK_TARGET(LabBill), {0.413f, 0.664f, -0.033f}, {90, 0, 0})},
    {4, hide(UNLOCK_TARGET(LabBillUi))},
    {4, dialogue(47)},
    {4, retire(6)},

    {5, hide(UNLOCK_TARGET(LabChemicalDoorUi))},
    {5, wait(1)},
    {5, sound("Door Open")},
    {5, rotate(UNLOCK_TARGET(LabChemicalDoor), {0, 0, -30}, 2)},
    {5, enableCollider(UNLOCK_TARGET(LabChemicalDoorCollider))},
    {5, dialogue(9)},
    {5, retire(7)},

    {6, hide(UNLOCK_TARGET(LabCloningDoorUi))},
    {6, wait(1)},
    {6, show(UNLOCK_TARGET(LabCloningDoorCollider))},
    {6, sound("Door Open")},
    {6, rotate(UNLOCK_TARGET(LabCloningDoor), {0, 0, 30}, 2)},
    {6, dialogue(9)},
    {6, retire(8)},

    {7, sound("Cupboard Open")},
    {7, rotate(UNLOCK_TARGET(LabMainBoxTop), {0, -150, 0}, 2)},

    {8, sound("Cupboard Open")},
    {8, rotate(UNLOCK_TARGET(LabSmallBoxTop), {0, -90, 0}, 2)},
    {8, show(UNLOCK_TARGET(LabMap))},

    // Warehouse
    {9, hide(UNLOCK_TARGET(WarehousePinScreen))},
    {9, show(UNLOCK_TARGET(WarehouseWeightCal))},

    {10, sound("Door Open")},
    {10, rotate(UNLOCK_TARGET(WarehouseMachinesDoor), {0, 0, 30}, 2)},
    {10, enableCollider(UNLOCK_TARGET(WarehouseMachDoorCollider))},
    {10, dialogue(47)},
    {10, retire(3)},

    {11, show(UNLOCK_TARGET(WarehouseSquareClue))},
    {11, sound("Cupboard Open")},
    {11, rotate(UNLOCK_TARGET(WarehousePackingBoxTop), {0, -90, 0}, 2)},

    // Office
    {12, wait(1)},
    {12, show(UNLOCK_TARGET(OfficeStationeryDoorCollider))},
    {12, sound("Door Open")},
    {12, rotate(UNLOCK_TARGET(OfficeStationeryDoor), {0, 0, 30}, 2)},
    {12, dialogue(9)},
    {12, retire(7)},

    {13, wait(1)},
    {13, sound("Otp")},
    {13, show(UNLOCK_TARGET(OfficeOtpClue))},
    {13, dialogue(13)},
    {13, retire(6)},

    {14, show(UNLOCK_TARGET(OfficePartMap))},
    {14, sound("Printout")},
    {14, move(UNLOCK_TARGET(OfficePartMap), {0.04736f, 1.107f, 0.573f}, 2)},
    {14, dialogue(43)},

    // School
    {15, hide(UNLOCK_TARGET(SchoolPcKeypad))},
    {15, show(UNLOCK_TARGET(SchoolBookList))},
    {15, sound("Drawer Open")},
    {15, moveAxis(UNLOCK_TARGET(SchoolDrawer), kY, 0.724f, 2)},
    {15, enableCollider(UNLOCK_TARGET(SchoolDrawerCollider))},
    {15, moveAxis(UNLOCK_TARGET(SchoolDrawerCollider), kY, 17.029f, 2)},
    {15, enableCollider(UNLOCK_TARGET(SchoolYellowBook))},
};
#undef UNLOCK_TARGET

// Does one step that takes no time. A missing object skips only its own step.
void apply(Unlock& unlock, int effect, const Step& step) {
    using Do = Step::Do;
    // Stays null for steps built without a target: Sound, Dialogue, Retire and Wait. Their cases
    // below must not use it; the other cases are reached only once an object was found.
    eng::SceneObject* target = nullptr;
    if (step.target.field) {
        target = (unlock.*step.target.field).get();
        if (!target) {
            eng::log::error("Unlock effect " + std::to_string(effect) + " on '" + unlock.object().path() + "' has no " +
                            std::string(step.target.name) + "; that step is skipped");
            return;
        }
    }
    // A kOverTime row takes the component's time at this moment: with time 1, effect 1's door
    // swings for 1 second. The exact float comparison works because the row stores the same
    // constant.
    const float seconds = step.seconds == kOverTime ? unlock.time : step.seconds;
    switch (step.what) {
        case Do::Sound: playSound(step.sound); break;
        case Do::Show: target->setActive(true); break;
        case Do::Hide: target->setActive(false); break;
        case Do::EnableCollider:
            if (auto* collider = target->get<eng::Collider>()) collider->enabled = true;
            else
                eng::log::error("Unlock effect " + std::to_string(effect) + ": " + std::string(step.target.name) +
                                " '" + target->path() + "' has no collider to enable");
            break;
        // apply doesn't wait for a tween's duration, so the next row is applied right after the
        // start; a row that must follow the movement needs a wait before it.
        case Do::Rotate: eng::tween::localRotate(*target, step.to, seconds); break;
        case Do::Move: eng::tween::localMove(*target, step.to, seconds); break;
        case Do::MoveAxis: eng::tween::localMoveAxis(*target, step.axis, step.value, seconds); break;
        case Do::Place:
            target->transform().setLocalPosition(step.to);
            target->transform().setLocalEulerAngles(step.angles);
            break;
        case Do::Dialogue: showDialogue(step.number); break;
        case Do::Retire: retireDialogueTrigger(step.number); break;
        case Do::Wait: break;  // the routine waits
    }
}

}  // namespace

// Registers this component where runUnlockEffect looks for it.
void Unlock::setUp() { unlockInstance.claim(*this); }

void Unlock::Unlocking() { startSceneRoutine(UnlockCoroutine()); }

eng::Routine Unlock::UnlockCoroutine() {
    const int effect = unlockNumber;
    // The whole table is scanned, so a number with no rows, such as the default 0, ends having
    // done nothing.
    for (const auto& row : kEffects) {
        if (row.effect != effect) continue;
        // The wait must be awaited here, since apply is an ordinary function and can't suspend the
        // routine. Effect 3 pauses 1 second this way before its sound.
        if (row.step.what == Step::Do::Wait) co_await eng::Wait(row.step.seconds);
        else apply(*this, effect, row.step);
    }
}

// The number must be stored before the start, because the coroutine takes its effect from that
// field. With no Unlock registered the call does nothing.
void runUnlockEffect(int number) {
    if (auto* unlock = Unlock::unlockInstance.get()) {
        unlock->unlockNumber = number;
        unlock->Unlocking();
    }
}

}  // namespace game
