#pragma once
// An interface text: a line or block of text drawn in the widget's rectangle.
#include <array>
#include <string>

#include "engine/Fields.h"
#include "engine/Graphic.h"

namespace eng {

enum class TextAlignment { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight,
                           LowerLeft, LowerCenter, LowerRight };

template <>
struct EnumNames<TextAlignment> {
    static constexpr std::array<const char*, 9> names{"UpperLeft", "UpperCenter", "UpperRight",
                                                      "MiddleLeft", "MiddleCenter", "MiddleRight",
                                                      "LowerLeft", "LowerCenter", "LowerRight"};
};

class Text : public Graphic {
public:
    std::string text;                                  // what is shown; default none
    float fontSize = 14;                               // letter height in canvas units; default 14
    TextAlignment alignment = TextAlignment::UpperLeft;  // where in the rectangle; default UpperLeft
    // Drawn at the player's text size (Interface::textScale): larger only as
    // far as the words still fit the rectangle, never below fontSize for
    // that. Off for words whose size is part of a picture; default on.
    bool followsTextSize = true;
    // A plate drawn just around the laid-out words, so that they read over
    // whatever lies behind them (captions over a lit room); default none.
    Color backing{0, 0, 0, 0};
    EQ_FIELDS_EXTENDING(Text, Graphic, text, fontSize, alignment, followsTextSize, backing)
};

}  // namespace eng
