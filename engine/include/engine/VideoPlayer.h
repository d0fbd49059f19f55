#pragma once
// Plays a clip on its object's renderer (the picture over its front) or into
// a render texture that any number of renderers show (a wall of screens).
// Bindable operations: "Play", "Stop".
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/VideoClip.h"
#include "engine/Fields.h"

namespace eng {

class VideoPlayer : public Behaviour {
public:
    VideoClip* clip = nullptr;        // what it plays; default none (a player without a clip shows nothing)
    std::string renderTexture;   // plays into this render texture; default none: onto this object's renderer
    bool playOnStart = true;     // default on
    bool loop = false;           // starts again at the end instead of stopping; default off
    EQ_FIELDS(VideoPlayer, clip, renderTexture, playOnStart, loop)

    // From the clip's start. Logged and ignored without a clip.
    void play();
    // Stops where it is; the last frame stays shown.
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds into the current play.
    float time() const { return time_; }
    // Called once each time a play reaches the clip's end without looping
    // (not on stop()): the splash moves on to the menu.
    void onEnd(std::function<void()> call) { endCalls_.push_back(std::move(call)); }

    void start() override;
    void update() override;
    // The operations a button binds.
    void Play() { play(); }
    void Stop() { stop(); }
    EQ_OPERATIONS(VideoPlayer, Play, Stop)

protected:
    void attached() override;
    void detached() override;

private:
    bool playing_ = false;
    float time_ = 0;
    std::vector<std::function<void()>> endCalls_;
};

}  // namespace eng
