/*
 * Swaps a clip onto the shared main screen, locks the four buttons, waits, then swaps the resting
 * clip back and unlocks them. onEnable() sets the same resting state that the routine ends in.
 */
#include "game/chapters/warehouse/VideoChange.h"

#include "engine/VideoPlayer.h"
#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void VideoChange::onEnable() {
    show(MainClip);
    setButtons(true);
}

void VideoChange::onTapDown() {
    playSound("Noise");
    startRoutine(ShowClip());
}

eng::Routine VideoChange::ShowClip() {
    // Number counts from 1, so 3 picks clips[2]. Any other value leaves screen and buttons alone,
    // yet the wait and the restore below still run.
    if (Number >= 1 && Number <= 4) {
        eng::VideoClip* const clips[] = {Clip1, Clip2, Clip3, Clip4};
        show(clips[Number - 1]);
        setButtons(false);
    }
    co_await eng::Wait(kShowSeconds);
    show(MainClip);
    setButtons(true);
}

void VideoChange::show(eng::VideoClip* clip) {
    eng::SceneObject* screen = required(MainScreen, *this, "VideoChange.MainScreen");
    if (!screen) return;
    auto* player = screen->get<eng::VideoPlayer>();
    if (!player) {
        reportUnset(*this, "VideoChange.MainScreen (an object with a VideoPlayer)");
        return;
    }
    player->clip = clip;
    // A null clip is still assigned to the player, but play() is not called for it.
    if (clip) player->play();
}

void VideoChange::setButtons(bool enabled) {
    steps::setCollider(clickColliders1, *this, "VideoChange.clickColliders1", enabled);
    steps::setCollider(clickColliders2, *this, "VideoChange.clickColliders2", enabled);
    steps::setCollider(clickColliders3, *this, "VideoChange.clickColliders3", enabled);
    steps::setCollider(clickColliders4, *this, "VideoChange.clickColliders4", enabled);
}

}  // namespace game
