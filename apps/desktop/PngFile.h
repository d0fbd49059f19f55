#pragma once
// Writing a frame as a PNG file.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace desktop {

// rgb: rows from the top down, three bytes a pixel. False, with why, on failure.
bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& why);

}  // namespace desktop
