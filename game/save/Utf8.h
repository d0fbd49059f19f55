#pragma once
#include <string_view>

namespace game {

// Strict UTF-8: no overlong forms, no surrogate halves, nothing above U+10FFFF.
// Strings in save files must pass it both when written and when read.
bool isValidUtf8(std::string_view text);

}  // namespace game
