/*
 * Tests the pipe grid and drains the room once it is solved. Pieces write their orientations into
 * the shared pipeArray and call check() on the registered instance, which compares them with
 * kWanted, sets done and starts Drain() with its dialogue. When done arrives by a load instead,
 * update() starts the same routine without the dialogue. Both paths set drained_, which keeps
 * update() from starting the drain again.
 */
#include "game/chapters/hospital/PipeCheck.h"

#include <algorithm>
#include <initializer_list>

#include "engine/Collider.h"
#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/save/ScriptDataToSave.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {
// Each piece's accepted orientations, slot by slot; the straight pieces take
// either of their two looks.
struct Want {
    int slot;
    std::initializer_list<int> orientations;
};
// Slots with two accepted orientations stand at the end, so the table is not in slot order and
// must be searched by slot, not indexed. Each such pair lies half a turn apart, as 2 and 4 do at
// 90 and 270 degrees.
const Want kWanted[] = {
    {1, {1}},     {2, {4}},     {3, {1}},     {4, {3}},     {5, {4}},     {6, {3}},     {7, {1}},
    {8, {4}},     {9, {1}},     {10, {1}},    {12, {1}},    {13, {4}},    {14, {2}},    {15, {1}},
    {16, {1}},    {17, {3}},    {18, {2}},    {19, {1}},    {23, {2}},    {24, {2}},    {25, {2}},
    {26, {1}},    {28, {2}},    {29, {2}},    {30, {1}},    {31, {1}},    {32, {1}},    {33, {1}},
    {34, {3}},    {35, {1}},    {11, {2, 4}}, {20, {1, 3}}, {21, {2, 4}}, {22, {2, 4}}, {27, {2, 4}},
};

// A missing object or one without a collider is passed over, so the calls after it still run.
void enableCollider(const eng::Ref<eng::SceneObject>& ref, const eng::Component& owner, std::string_view field) {
    if (eng::SceneObject* target = required(ref, owner, field))
        if (auto* collider = target->get<eng::Collider>()) collider->enabled = true;
}
}  // namespace

void PipeCheck::setUp() {
    // The first instance of a scene is the one the pieces call.
    if (!pipeCheckInstance.exists()) pipeCheckInstance.claim(*this);
}

void PipeCheck::start() {
    ScriptDataToSave::loadAtPuzzleStart();
    // Slots 1 to 47 return to the authored orientation; done is left alone, so a loaded 1 still
    // reaches update().
    std::fill(pipeArray.begin() + 1, pipeArray.begin() + 48, 1);
}

void PipeCheck::update() {
    if (done == 1 && !drained_) {
        drained_ = true;
        startSceneRoutine(Drain(false));
    }
}

bool PipeCheck::accepts(int slot, int orientation) {
    for (const Want& w : kWanted)
        if (w.slot == slot) return std::find(w.orientations.begin(), w.orientations.end(), orientation) != w.orientations.end();
    // A slot outside the table, such as 0 or 36, accepts no orientation.
    return false;
}

bool PipeCheck::arranged() {
    return std::all_of(std::begin(kWanted), std::end(kWanted),
                       [](const Want& w) { return accepts(w.slot, pipeArray[static_cast<std::size_t>(w.slot)]); });
}

void PipeCheck::check() {
    if (!arranged()) return;
    done = 1;
    // Without this the next update() would see done at 1 and start a second drain.
    drained_ = true;
    startSceneRoutine(Drain(true));
}

eng::Routine PipeCheck::Drain(bool withDialogue) {
    // The grid is covered at once: no piece turns while the water runs off.
    steps::show(blockCollider, *this, "PipeCheck.blockCollider", true);
    steps::show(uiNotnow, *this, "PipeCheck.uiNotnow", false);
    playSound("Water Drain");
    if (eng::SceneObject* w = required(water, *this, "PipeCheck.water")) eng::tween::localMoveAxis(*w, 1, -3.2f, kDrainTime);
    if (eng::SceneObject* p = required(paper, *this, "PipeCheck.paper")) eng::tween::localMoveAxis(*p, 1, -3.15f, kDrainTime);
    co_await eng::Wait(kDrainTime);

    if (withDialogue) showDialogue(43);
    // The colliders wait for the drain to end, so nothing under water can be tapped early.
    enableCollider(mriMachine, *this, "PipeCheck.mriMachine");
    enableCollider(bed, *this, "PipeCheck.bed");
    enableCollider(key, *this, "PipeCheck.key");
    enableCollider(frame, *this, "PipeCheck.frame");
    enableCollider(pipeFront, *this, "PipeCheck.pipeFront");
    steps::show(water, *this, "PipeCheck.water", false);
}

}  // namespace game
