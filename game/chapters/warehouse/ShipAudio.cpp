/*
 * Picks one of two sounds by the value in this speaker's slot of the shared array i, which a
 * PhoneDial sets to 2 once its number is dialled.
 */
#include "game/chapters/warehouse/ShipAudio.h"

#include <string>

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/save/ScriptDataToSave.h"

namespace game {

void ShipAudio::start() { ScriptDataToSave::loadAtPuzzleStart(); }

void ShipAudio::onTapDown() {
    // Checked before the lookup, since phoneNumber is set per object and would otherwise index
    // past the three slots.
    if (phoneNumber < 0 || phoneNumber >= static_cast<int>(i.size())) {
        eng::log::error("ShipAudio on '" + object().path() + "' has phoneNumber " + std::to_string(phoneNumber) +
                        ", not 0 to 2; the speaker stays silent");
        return;
    }
    const int message = i[static_cast<std::size_t>(phoneNumber)];
    if (message == 1) playSound(audioName1);
    else if (message == 2) playSound(audioName2);
}

}  // namespace game
