/*
 * Walks the row once, setting every button's scale and mark, so the previous choice is undone
 * without being remembered.
 */
#include "game/flow/OptionChoice.h"

#include "engine/Tween.h"

namespace game {

void showOptionChoice(std::span<const OptionButton> row, int chosen) {
    // Checked before the loop, since an index matching no button would shrink them all.
    if (chosen < 0 || chosen >= static_cast<int>(row.size())) return;
    int i = 0;
    for (const OptionButton& option : row) {
        const float s = i == chosen ? kChosenScale : kOtherScale;
        if (eng::SceneObject* button = option.button.get()) eng::tween::scale(*button, {s, s, 1}, kChoiceTime);
        if (eng::SceneObject* mark = option.mark.get()) mark->setActive(i == chosen);
        ++i;
    }
}

}  // namespace game
