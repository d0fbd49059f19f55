/*
 * Each NextPage call plays a sound, then deactivates the object holding this component.
 */
#include "game/story/StoryClick.h"

#include "engine/SceneObject.h"
#include "game/audio/AudioManager.h"

namespace game {

void StoryClick::NextPage() {
    playSound("Pickup Item");
    object().setActive(false);
}

}  // namespace game
