/*
 * Records each pluck in a history shared by all strings, plays its note and tests the newest
 * plucks against two tunes. The opening three notes bring up a dialogue, and the full six open the
 * wardrobe and set done. After that plucks still sound and are recorded, but are not tested.
 */
#include "game/chapters/house/GuitarCheck.h"

#include <algorithm>

#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"
#include "game/save/ScriptDataToSave.h"
#include "game/story/Dialogue.h"

namespace game {

namespace {
constexpr std::array<const char*, 3> kOpening{"A", "B", "D"};
constexpr std::array<const char*, 6> kTune{"A", "B", "D", "e", "E", "G"};
}  // namespace

void GuitarCheck::start() { ScriptDataToSave::loadAtPuzzleStart(); }

template <std::size_t N>
bool GuitarCheck::historyEndsWith(const std::array<const char*, N>& notes) {
    if (count < static_cast<int>(N)) return false;  // slot 0 is never part of a tune
    // Works back from the newest pluck: with count at 10, kOpening checks slots 10, 9 and 8 for D,
    // B and A.
    for (std::size_t k = 0; k < N; ++k)
        if (GuitarArray[static_cast<std::size_t>(count) - k] != notes[N - 1 - k]) return false;
    return true;
}

void GuitarCheck::onTapDown() {
    ++count;
    GuitarArray[static_cast<std::size_t>(count)] = stringName;
    playSound(stringName);
    if (done == 0) {
        // The two tunes end in different notes, so one pluck cannot complete both.
        if (historyEndsWith(kOpening)) showDialogue(49);
        if (historyEndsWith(kTune)) OpenWardrobe();
    }
    // Slots 93 to 98 move to 1 to 6, and the next pluck goes into slot 7.
    if (count == kFallBackFrom) {
        // The newest plucks move down with the counter, so a tune played
        // across the fall-back still ends the history.
        std::copy(GuitarArray.begin() + (kFallBackFrom - kFallBackTo + 1), GuitarArray.begin() + kFallBackFrom + 1,
                  GuitarArray.begin() + 1);
        count = kFallBackTo;
    }
}

void GuitarCheck::OpenWardrobe() {
    done = 1;
    steps::show(wardrobeDoorUi, *this, "GuitarCheck.wardrobeDoorUi", false);
    playSound("Cupboard Open");
    steps::show(mapPart, *this, "GuitarCheck.mapPart", true);
    steps::turn(DoorL, *this, "GuitarCheck.DoorL", {0, 0, 110}, 2);
    steps::turn(DoorR, *this, "GuitarCheck.DoorR", {0, 0, -110}, 2);
    showDialogue(32);
    retireDialogueTrigger(6);
}

}  // namespace game
