#pragma once
// The game's mixer: the catalogue's effects and the music, each group with its
// volume exposed in decibels under the names the options sliders set.
#include <vector>

#include "engine/Audio.h"

namespace game::mixer {

inline constexpr const char* kEffectsGroup = "Sound";
inline constexpr const char* kEffectsVolume = "volume";
inline constexpr const char* kMusicGroup = "Music";
inline constexpr const char* kMusicVolume = "volumeM";

inline std::vector<eng::MixerGroup> groups() { return {{kEffectsGroup, kEffectsVolume}, {kMusicGroup, kMusicVolume}}; }

}  // namespace game::mixer
