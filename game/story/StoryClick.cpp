#include "game/story/StoryClick.h"

#include "engine/SceneObject.h"
#include "game/audio/AudioManager.h"

namespace game {

void StoryClick::NextPage() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play("Pickup Item");
    object().setActive(false);
}

}  // namespace game
