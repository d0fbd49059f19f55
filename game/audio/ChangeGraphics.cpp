/*
 * Tapping a button plays a sound, applies its quality level with the matching mark and stores the
 * choice in a static shared by all the buttons, so each one's setUp applies the same choice.
 */
#include "game/audio/ChangeGraphics.h"

#include "engine/Rendering.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/flow/OptionChoice.h"

namespace game {

void ChangeGraphics::onTapReleased() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play("Pickup Item");
    if (levelOf(qualityNumber) < 0) return;
    apply(qualityNumber);
    fixedQuality = qualityNumber;
}

void ChangeGraphics::apply(int choice) {
    const int level = levelOf(choice);
    if (level < 0) return;
    showOptionChoice({{low, g1}, {medium, g2}, {high, g3}}, choice - 1);
    world().rendering().setQualityLevel(level);
}

}  // namespace game
