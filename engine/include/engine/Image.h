#pragma once
// An interface image: a picture drawn over the widget's rectangle, tinted.
#include <string>

#include "engine/Graphic.h"

namespace eng {

class Image : public Graphic {
public:
    std::string picture;  // name of the picture shown; default none (a plain rectangle of the colour)
    EQ_FIELDS_EXTENDING(Image, Graphic, picture)
};

}  // namespace eng
