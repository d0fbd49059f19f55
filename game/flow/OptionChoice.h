#pragma once
// The options view's rows of choice buttons: the chosen button grows a little
// and its mark shows; the others shrink back and hide theirs.
#include <initializer_list>
#include <span>

#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

struct OptionButton {
    const eng::Ref<eng::SceneObject>& button;
    const eng::Ref<eng::SceneObject>& mark;
};

inline constexpr float kChosenScale = 1.5f;
inline constexpr float kOtherScale = 1.33f;
inline constexpr float kChoiceTime = 1;

// Shows row[chosen] as the choice; a chosen index outside the row changes nothing.
void showOptionChoice(std::span<const OptionButton> row, int chosen);
inline void showOptionChoice(std::initializer_list<OptionButton> row, int chosen) {
    showOptionChoice(std::span<const OptionButton>(row.begin(), row.size()), chosen);
}

}  // namespace game
