#pragma once
// A picture of the interface (an icon, a portrait, a speech picture, a poster,
// the logo), described in content as simple shapes, colours and words rather
// than drawn in an image file.
//
// Every shape lies in a box given as fractions of the picture's rectangle,
// (0, 0) its bottom-left corner and (1, 1) its top-right; shapes later in the
// list are drawn over earlier ones.
#include <string>
#include <vector>

#include "engine/Math.h"
#include "engine/UiRect.h"

namespace eng::render {

struct PictureShape {
    enum class Kind {
        Rect,      // fills the box
        Ellipse,   // fills the ellipse inside the box
        Triangle,  // the three points, in the same fractions
        Words,     // text inside the box
    };
    Kind kind = Kind::Rect;
    Rect box{{0, 0}, {1, 1}};
    Vec2 points[3];         // Triangle only
    Color color;
    std::string words;      // Words only
    // Words only: the largest letter height, as a fraction of the picture's
    // height; words that would not fit their box are made smaller until they do.
    float size = 0.2f;
    Vec2 align{0.5f, 0.5f};  // Words only: where the text block sits in its box (0 left/bottom, 1 right/top)
};

struct Picture {
    std::string name;
    std::vector<PictureShape> shapes;
    // A template of prefabs/ ("props/items/Hammer") drawn from a fixed
    // three-quarter view in place of shapes: an item's icon is the very thing
    // that was picked up.
    std::string prop;
};

}  // namespace eng::render
