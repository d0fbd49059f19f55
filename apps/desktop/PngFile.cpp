/*
 * Checks that the buffer holds exactly width by height RGB pixels, then has stb_image_write encode
 * it.
 */
#include "PngFile.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace desktop {

bool writePng(const std::filesystem::path& file, int width, int height, const std::vector<std::uint8_t>& rgb,
              std::string& why) {
    if (width <= 0 || height <= 0 || rgb.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 3) {
        why = "no picture to write to " + file.string();
        return false;
    }
    // The rows are packed without padding, so a row's stride is width times 3 bytes.
    if (!stbi_write_png(file.string().c_str(), width, height, 3, rgb.data(), width * 3)) {
        why = "cannot write " + file.string();
        return false;
    }
    return true;
}

}  // namespace desktop
