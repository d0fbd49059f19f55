#pragma once
// The confirmation panels (exit, back to menu, reset, hint) open by growing
// to their authored scale over a dimming background and close by shrinking
// to nothing.
#include <string_view>

#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

inline constexpr eng::Vec3 kPanelOpenScale{15.49411f, 8.71544f, 1};
inline constexpr float kPanelSeconds = 0.2f;

// An unset panel is logged as `owner`'s field `field`.
void openPanel(const eng::Ref<eng::SceneObject>& panel, const eng::Ref<eng::SceneObject>& background,
               const eng::SceneObject& owner, std::string_view field);
void closePanel(const eng::Ref<eng::SceneObject>& panel, const eng::Ref<eng::SceneObject>& background);

}  // namespace game
