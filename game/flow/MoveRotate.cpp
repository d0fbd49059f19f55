/*
 * A tap plays the sound and starts the move and turn together over one moveTime, then turns the
 * collider off against further taps.
 */
#include "game/flow/MoveRotate.h"

#include "engine/Tween.h"
#include "game/audio/AudioManager.h"
#include "game/flow/Colliders.h"

namespace game {

void MoveRotate::onTapDown() {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play(audioName);
    eng::tween::localMove(object(), newPos, moveTime);
    eng::tween::localRotate(object(), newRot, moveTime);
    setColliderOn(&object(), false);
}

}  // namespace game
