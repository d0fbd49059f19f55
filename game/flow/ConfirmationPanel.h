#pragma once
// The confirmation panels of the menu (exit, reset of all progress): a panel
// opens by scaling up over 0.2 s with its dimming background switched on, and
// closes by scaling to nothing with the background off.
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

// field names the owner's panel field for the message when it is unset.
void openConfirmation(const eng::Component& owner, const eng::Ref<eng::SceneObject>& panel,
                      const eng::Ref<eng::SceneObject>& background, const char* field);
void closeConfirmation(const eng::Ref<eng::SceneObject>& panel, const eng::Ref<eng::SceneObject>& background);

}  // namespace game
