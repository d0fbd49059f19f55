#include "game/online/URL.h"

#include "engine/App.h"
#include "game/audio/AudioManager.h"

namespace game {

void URL::onTapReleased() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play("Pickup Item");
    eng::app::openLink(linkURL);  // a link, handed to the opener as one argument: never a shell
}

}  // namespace game
