#pragma once
// A picture that cycles through four pictures, one step each time its button is pressed.
#include <string>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Image.h"
#include "engine/Ref.h"

namespace game {

class LoadUIPuzzleImages : public eng::Behaviour {
public:
    std::vector<std::string> images;       // picture names; indices 0 to 3 are used
    eng::Ref<eng::Image> changingObject;   // the image that changes
    int z = 1;                             // the picture shown next
    std::string m;                         // the last picture set
    EQ_FIELDS(LoadUIPuzzleImages, images, changingObject, z, m)


    void ChangeImagePuzzle();
    EQ_OPERATIONS(LoadUIPuzzleImages, ChangeImagePuzzle)
};

}  // namespace game
