/*
 * Stops the sound by name, or does nothing when no AudioManager is registered.
 */
#include "game/chapters/warehouse/DisableClip.h"

#include "game/audio/AudioManager.h"

namespace game {

void DisableClip::onTapDown() {
    if (AudioManager* audio = AudioManager::audioManagerInstance.get()) audio->Stop("Noise");
}

}  // namespace game
