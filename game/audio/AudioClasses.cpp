/*
 * Adds the audio components to the registry it is handed; registerGameClasses calls it once, which
 * matters because the registry refuses a class twice.
 */
#include "engine/ClassRegistry.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Captions.h"
#include "game/audio/SliderButton.h"
#include "game/audio/ChangeGraphics.h"
#include "game/audio/VolumeSlider.h"

namespace game {

// The audio classes scene files may name.
void registerAudioClasses(eng::ClassRegistry& registry) {
    registry.addComponent<AudioManager>();
    registry.addComponent<Captions>();
    registry.addComponent<VolumeSlider>();
    registry.addComponent<SliderButton>();
    registry.addComponent<ChangeGraphics>();
}

}  // namespace game
