/*
 * Runs the wheel as one routine per spin that taps only signal to. onEnable() sets the wheel and
 * arrows to rest; the first tap starts Spin(), and later taps raise buttonClicked, which Spin()
 * reads at the end of each stop. Dropped arrows leave their stop index in arrowPos, and after the
 * last stop testAnswers() compares these with the answers. The second answer found leads to
 * open().
 */
#include "game/chapters/warehouse/WheelRotation.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PlayerController.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {
constexpr std::array<int, 4> kFirst{1, 3, 4, 6};
// Stops 0 and 8 leave an arrow pointing the same way.
constexpr std::array<int, 4> kSecond{2, 5, 7, 8}, kSecondFromZero{0, 2, 5, 7};

// Compares by arrow, not as a set: arrow n must be at stops[n - 1]. Stops only rise during a spin,
// so ascending lists are enough. Reads slots 1 to 4, which the resize in onEnable() provides.
bool holds(const std::vector<int>& arrowPos, const std::array<int, 4>& stops) {
    return std::equal(stops.begin(), stops.end(), arrowPos.begin() + 1);
}
}  // namespace

void WheelRotation::onEnable() {
    if (arrow.size() != kSlots)
        eng::log::error("WheelRotation on '" + object().path() + "' has " + std::to_string(arrow.size()) +
                        " arrows, not 5 (slot 0 and the four arrows); the missing ones do not drop");
    arrowPos.resize(kSlots);
    startRoutine(SetUpWheel());
}

// Other inFocus values leave the collider as it was.
void WheelRotation::update() {
    if (PlayerController::inFocus == 1) steps::setOwnCollider(object(), true);
    else if (PlayerController::inFocus == 0) steps::setOwnCollider(object(), false);
}

void WheelRotation::onTapDown() {
    // update() goes on enabling the collider in focus, so this flag is what ends the taps once
    // solved.
    if (done == 1) return;
    playSound("Normal Button");
    if (started == 1) {
        buttonClicked = 1;
    } else {
        started = 1;
        startRoutine(Spin());
    }
}

eng::Routine WheelRotation::SetUpWheel() {
    eng::tween::localRotate(object(), wheelRot, 0);
    co_await eng::Wait(0.5f);
    // Comes after the wheel is turned to wheelRot, because parenting keeps the arrows' world pose
    // and so fixes where they sit on the wheel.
    resetArrows();
    if (eng::SceneObject* carried = arrowAt(0)) carried->setParent(&object());
    arrayindex = 0;
    started = 0;
    clicked = 1;
}

void WheelRotation::resetArrows() {
    for (std::size_t n = 1; n < kSlots; ++n) {
        eng::SceneObject* a = arrowAt(n);
        if (!a) continue;
        a->transform().setPosition(arrowPosition);
        a->transform().setEulerAngles(arrowRotation);
        a->setParent(&object());  // keeps its world pose, then turns with the wheel
    }
}

eng::Routine WheelRotation::Spin() {
    // x runs 0, -45, ... -360; at -135 the stop index is -135 / -45 = 3.
    for (x = 0; x >= kStopAngle * (kStops - 1); x += kStopAngle) {
        playSound("Hammer");
        eng::tween::localRotate(object(), {0, static_cast<float>(x), 0}, 1);
        position = x / kStopAngle;
        co_await eng::Wait(kDwell);
        // Read only after the dwell, so several taps at one stop drop a single arrow.
        if (buttonClicked == 1 && arrayindex == 0) dropArrow();
        // clicked reaches 5 when the fourth arrow has dropped, which bars more drops in this spin.
        if (clicked == 5) arrayindex = 1;
    }
    co_await eng::Wait(1);
    co_await eng::Wait(0.1f);
    resetArrows();
    arrayindex = 0;
    started = 0;
    clicked = 1;
    testAnswers();
    co_await eng::Wait(0.1f);
    if (solveCount == 2) open();
}

void WheelRotation::dropArrow() {
    if (clicked < 1 || clicked >= static_cast<int>(kSlots)) return;
    // The arrow stays where the wheel carried it, in the wheel's own room.
    if (eng::SceneObject* a = arrowAt(static_cast<std::size_t>(clicked))) a->setParent(object().parent());
    arrowPos[static_cast<std::size_t>(clicked)] = position;
    ++clicked;
    buttonClicked = 0;
}

// solveNumber blocks the answer found last, so 1, 3, 4, 6 twice in a row counts once; solveCount
// reaches 2 only when both answers are found, in either order.
void WheelRotation::testAnswers() {
    if ((solveNumber == 0 || solveNumber == 2) && holds(arrowPos, kFirst)) {
        playSound("Digital Button 2");
        ++solveCount;
        solveNumber = 1;
        showDialogue(50);
    }
    if ((solveNumber == 0 || solveNumber == 1) && (holds(arrowPos, kSecond) || holds(arrowPos, kSecondFromZero))) {
        playSound("Digital Button 2");
        ++solveCount;
        solveNumber = 2;
        showDialogue(50);
    }
}

void WheelRotation::open() {
    done = 1;
    steps::setOwnCollider(object(), false);
    for (std::size_t n = 1; n < kSlots; ++n)
        if (eng::SceneObject* a = arrowAt(n)) a->setActive(false);
    steps::setCollider(key, *this, "WheelRotation.key", true);
    steps::setCollider(wallPanel, *this, "WheelRotation.wallPanel", true);
    steps::setCollider(wheel, *this, "WheelRotation.wheel", false);
    steps::setCollider(wheelSupport, *this, "WheelRotation.wheelSupport", false);
    playSound("Cupboard Open");
    steps::turn(wallPanel, *this, "WheelRotation.wallPanel", {-90, 0, 0}, 2);
    showDialogue(47);
}

}  // namespace game
