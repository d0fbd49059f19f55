#pragma once
// Locks play their sounds through the run's sound catalogue.
#include <string_view>

#include "game/audio/AudioManager.h"

namespace game {

inline void playSound(std::string_view name) {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play(name);
}

}  // namespace game
