#pragma once
// An audio source: plays one clip, routed to a group of the mixer.
//
// A source keeps time whether or not it is heard: a clip that does not loop
// stops by itself once its length has played; pitch speeds playback up (2 plays
// twice as fast) and 0 holds it. Every play and stop is recorded on the Audio
// system and passed to its output, if it has one.
#include <string>

#include "engine/Component.h"
#include "engine/Fields.h"

namespace eng {

class AudioSource : public Component {
public:
    std::string clip;          // name of the sound data played; default none
    float volume = 1;          // loudness before the mixer, 0 to 1; default 1
    float pitch = 1;           // playback speed; default 1
    bool loop = false;         // starts again at the end instead of stopping; default off
    bool playOnAwake = false;  // plays each time its object becomes active; default off
    bool mute = false;         // keeps playing but is not heard; default off
    std::string group;         // the mixer group it is routed to ("Sound", "Music"); default none, straight out
    EQ_FIELDS(AudioSource, clip, volume, pitch, loop, playOnAwake, mute, group)

    // Plays the clip from the start, restarting it if it is playing. A source
    // on an inactive object, or without a clip, logs why and stays silent.
    void play();
    // Stops the clip; recorded even when it was not playing.
    void stop();
    bool isPlaying() const { return playing_; }
    // Seconds of the clip played since the last start (or loop).
    double playbackTime() const { return position_; }
    // The loudness heard: volume times the group's gain, 0 when muted.
    float outputVolume() const;

protected:
    void attached() override;
    void detached() override;
    void activated() override;
    void deactivated() override;

private:
    friend class Audio;
    bool playing_ = false;
    double position_ = 0;
    float length_ = 0;  // the clip's length when it was started
};

}  // namespace eng
