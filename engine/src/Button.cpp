/*
 * Runs onClick through click(), or on release over a usable button.
 */
#include "engine/Button.h"

namespace eng {

std::string Button::click() { return onClick.call(*this, kClassName, 0); }

void Button::pointerUp(bool over) {
    if (over && usable()) click();
}

}  // namespace eng
