#pragma once
// 16-bit PCM WAV files: the voice clips read from content, and clips written
// out for listening to.
#include <filesystem>
#include <optional>
#include <string>

#include "engine/Audio.h"

namespace game {

// A mono or stereo 16-bit PCM file as one mono clip (stereo is averaged).
// Nothing, with `error` saying why, for anything else.
std::optional<eng::AudioClip> readWav(const std::filesystem::path& file, std::string& error);
bool writeWav(const std::filesystem::path& file, const eng::AudioClip& clip);

}  // namespace game
