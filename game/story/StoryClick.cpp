#include "game/story/StoryClick.h"

#include "engine/SceneObject.h"
#include "game/audio/AudioManager.h"

namespace game {

bool StoryClick::invoke(std::string_view operation, float value) {
    if (operation != "NextPage") return eng::Behaviour::invoke(operation, value);
    NextPage();
    return true;
}

void StoryClick::NextPage() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play("Pickup Item");
    object().setActive(false);
}

}  // namespace game
