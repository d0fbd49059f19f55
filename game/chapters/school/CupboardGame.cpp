/*
 * Judges each locker tap against a shared tap history and swings the doors to match. onTapDown
 * writes the tapped number and hands its slot to CheckOrder, which asks answerPrefixEndingAt how
 * much of the answer ends there and has turnAnswerDoors open that many doors or close all six. The
 * history and its counter are static, so one sequence runs across all lockers.
 */
#include "game/chapters/school/CupboardGame.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/chapters/school/LockerObjects.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

namespace {
constexpr float kOpenAngle = 90;
constexpr float kSwing = 0.5f;
}  // namespace

int CupboardGame::answerPrefixEndingAt(int c) {
    // Longest prefix first, read backwards from slot c. With 20 in slot 5 and 7 in slot 6, c = 6
    // fails at lengths 6 to 3 and matches at 2: 7 is kAnswer[1] and 20 is kAnswer[0].
    for (int length = static_cast<int>(kAnswer.size()); length >= 1; --length) {
        // A prefix that would start before slot 0 cannot match; from slot 5 even all six fit,
        // reaching back to slot 0.
        if (c - (length - 1) < 0) continue;
        bool match = true;
        for (int k = 0; k < length && match; ++k)
            match = cupboardTouched[static_cast<std::size_t>(c - k)] == kAnswer[static_cast<std::size_t>(length - 1 - k)];
        if (match) return length;
    }
    return 0;
}

void CupboardGame::onTapDown() {
    // The tap takes its slot now; a second tap before this check ends takes the next.
    const int slot = cupTouchCount;
    cupboardTouched[static_cast<std::size_t>(slot)] = CupboardNumber;
    // Slot 97 is the last one written; the tap after it goes to slot 5.
    if (++cupTouchCount == kFallBackFrom) cupTouchCount = kFirstSlot;
    startRoutine(CheckOrder(slot));
}

void CupboardGame::turnAnswerDoors(int count, float zAngle) {
    const std::array<std::pair<eng::Ref<eng::SceneObject>*, const char*>, 6> doors{{{&Cup20, "CupboardGame.Cup20"},
                                                                                   {&Cup07, "CupboardGame.Cup07"},
                                                                                   {&Cup42, "CupboardGame.Cup42"},
                                                                                   {&Cup31, "CupboardGame.Cup31"},
                                                                                   {&Cup11, "CupboardGame.Cup11"},
                                                                                   {&Cup37, "CupboardGame.Cup37"}}};
    for (int k = count - 1; k >= 0; --k) {
        const auto [door, field] = doors[static_cast<std::size_t>(k)];
        steps::turn(*door, *this, field, {0, 0, zAngle}, kSwing);
    }
}

eng::Routine CupboardGame::CheckOrder(int slot) {
    // The tapped door swings open.
    playSound("Metal Open");
    eng::tween::localRotate(object(), {0, 0, kOpenAngle}, kSwing);
    co_await eng::Wait(0.1f);

    // The answer lockers tapped so far in order stay open with it.
    const int inOrder = answerPrefixEndingAt(slot);
    isINLoop = inOrder > 0 ? 1 : 0;
    // Earlier doors turn again too, since the check of a wrong tap just before may have closed
    // them.
    if (inOrder > 0) turnAnswerDoors(inOrder, kOpenAngle);
    if (inOrder == static_cast<int>(kAnswer.size()))
        if (auto* reward = LockerObjects::lockerObjectInstance.get()) reward->ObjectsShow();
    co_await eng::Wait(0.1f);

    // Out of order: every answer locker and this one close again.
    if (inOrder == 0) {
        playSound("Metal Close");
        turnAnswerDoors(static_cast<int>(kAnswer.size()), 0);
        eng::tween::localRotate(object(), {0, 0, 0}, kSwing);
    }
    isINLoop = 0;
}

}  // namespace game
