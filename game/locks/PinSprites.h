#pragma once
// The ten digit pictures of a picture-digit lock, shared by the locks that
// draw their digits alike; the picture of digit d is at index d.
#include <string>
#include <vector>

#include "engine/Fields.h"

namespace game {

struct PinSprites {
    std::vector<std::string> arraySprite;  // picture names
    EQ_RECORD(PinSprites, arraySprite)
};

}  // namespace game
