/*
 * Returns the inventory's highlight images to a nearly transparent white, either the whole list or
 * the list without the slot numbered in the class-wide j. Both public resets go through
 * resetAllBut, which walks the images as they were wired. setUp claims the shared instance,
 * through which SolutionItem::Dropping reaches ResetColor.
 */
#include "game/inventory/UIColorReset.h"

#include <string>

#include "engine/Image.h"
#include "engine/Log.h"

namespace game {

namespace {
const eng::Color kUnselected{1, 1, 1, 0.04f};
}

void UIColorReset::setUp() {
    uiColorResetInstance.claim(*this);
    // Checked once here, so a wrongly wired bar is reported without a message on every tap.
    if (resetImagesObject.size() != kSlots)
        eng::log::error("UIColorReset on \"" + object().path() + "\": resetImagesObject lists " +
                        std::to_string(resetImagesObject.size()) + " images, not " + std::to_string(kSlots));
    for (std::size_t i = 0; i < resetImagesObject.size(); ++i)
        if (!resetImagesObject[i] || !resetImagesObject[i]->get<eng::Image>())
            eng::log::error("UIColorReset on \"" + object().path() + "\": resetImagesObject " + std::to_string(i) +
                            " is not an image");
}

// -1 matches no index, so no slot is spared.
void UIColorReset::ResetColor() { resetAllBut(-1); }

void UIColorReset::ResetRemaining() {
    eng::log::info("j value " + std::to_string(j));
    resetAllBut(j);
}

void UIColorReset::resetAllBut(int spared) {
    // The bound is the list's real size, not kSlots: with 6 images wired, slots 0 to 5 are reset.
    // An unset entry or one without an Image is skipped.
    for (int i = 0; i < static_cast<int>(resetImagesObject.size()); ++i) {
        if (i == spared) continue;
        if (auto* image = resetImagesObject[i] ? resetImagesObject[i]->get<eng::Image>() : nullptr)
            image->color = kUnselected;
    }
}

}  // namespace game
