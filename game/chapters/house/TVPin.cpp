/*
 * Steps a digit wheel when tapped, shows the digit, and tests all four wheels through the
 * class-wide tvPin. start draws the digit but leaves the wheel's slot alone; the slot is written
 * on a tap. When the four slots match kCode, the digit display is hidden and the picture shown.
 */
#include "game/chapters/house/TVPin.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "game/audio/AudioManager.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

namespace {
constexpr std::array<int, 5> kCode{0, 2, 8, 6, 2};
}  // namespace

void TVPin::start() {
    if (!Numbers.empty() && Numbers.size() != 10)
        eng::log::warning("TVPin on '" + object().path() + "' has " + std::to_string(Numbers.size()) +
                          " Numbers, not 10; the wheel shows its digit as a label only");
    showDigit();
}

void TVPin::onTapDown() {
    playSound("Normal Button");
    count = count == 9 ? 0 : count + 1;
    showDigit();
    // A failed write ends the tap before the code is tested, though the wheel has already stepped.
    if (!steps::writeSlot(tvPin, position, count, *this, "TVPin", "position", "the wheel turns but sets no digit")) return;
    if (std::equal(tvPin.begin() + 1, tvPin.end(), kCode.begin() + 1)) {
        steps::show(tvPinObject, *this, "TVPin.tvPinObject", false);
        steps::show(tvPictureObject, *this, "TVPin.tvPictureObject", true);
    }
}

void TVPin::showDigit() {
    auto* renderer = object().get<eng::Renderer>();
    if (!renderer) return;
    renderer->label = std::to_string(count);
    // With any other number of looks the materials stay as they are; the tests also keep the index
    // inside the list.
    if (Numbers.size() == 10 && count >= 0 && count <= 9)
        renderer->materials = {Numbers[static_cast<std::size_t>(count)]};
}

}  // namespace game
