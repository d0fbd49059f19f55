/*
 * Keeps the playback clock of a video clip. play() rewinds and starts it, update() moves it on by
 * the world's scaled frame time, and at the clip's end it either wraps or stops and calls the end
 * listeners. While attached, the player is registered with the world's rendering.
 */
#include "engine/VideoPlayer.h"

#include <cmath>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Rendering.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

void VideoPlayer::attached() { world().rendering().add(*this); }
void VideoPlayer::detached() { world().rendering().remove(*this); }

void VideoPlayer::start() {
    if (renderTexture.empty() && !object().get<Renderer>())
        log::warning("VideoPlayer on " + object().path() +
                     " has nothing to play on: add a Renderer to its object or set VideoPlayer.renderTexture");
    if (playOnStart && clip) play();
}

void VideoPlayer::play() {
    if (!clip) {
        log::error("VideoPlayer on " + object().path() + " has no clip to play: set VideoPlayer.clip");
        return;
    }
    time_ = 0;
    playing_ = true;
}

void VideoPlayer::stop() { playing_ = false; }

void VideoPlayer::update() {
    if (!playing_ || !clip) return;
    time_ += world().time().deltaTime;
    const float length = clip->duration();
    if (time_ < length) return;
    if (loop) {
        // The overshoot is kept: at 10.02 s a 10 s clip goes on from 0.02 s, so loops do not
        // drift.
        time_ = std::fmod(time_, length);
        return;
    }
    // Held on the last frame, then told: a listener may play again at once.
    time_ = length;
    playing_ = false;
    // The calls run from a copy, so a listener that changes endCalls_ cannot disturb this loop.
    const auto calls = endCalls_;
    for (const auto& call : calls) call();
}

}  // namespace eng
