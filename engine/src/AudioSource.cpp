/*
 * Ties a source's playback to its object's life: it registers on attach, may start on activation
 * and stops on deactivation. play() and stop() set the state that Audio::step() advances, log an
 * event and then tell the output, if there is one.
 */
#include "engine/AudioSource.h"

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

void AudioSource::attached() { world().audio().add(*this); }
// The output is told here because Audio::setOutput() reaches registered sources only.
void AudioSource::detached() {
    Audio& audio = world().audio();
    if (AudioOutput* out = audio.output()) out->forget(*this);
    audio.remove(*this);
}

void AudioSource::activated() {
    if (playOnAwake) play();
}

// A switched-off or destroyed source falls silent, as it would on a device.
void AudioSource::deactivated() {
    // The check keeps an already silent source from logging a Stop event.
    if (playing_) stop();
}

void AudioSource::play() {
    const std::string where = "AudioSource on '" + object().path() + "'";
    if (!object().activeInHierarchy()) {
        log::warning(where + " cannot play \"" + clip + "\": its object is inactive");
        return;
    }
    if (clip.empty()) {
        log::error(where + " has no clip to play");
        return;
    }
    Audio& audio = world().audio();
    if (!group.empty() && !audio.findGroup(group))
        log::error(where + ": no mixer group \"" + group + "\"; it plays unrouted");
    playing_ = true;
    position_ = 0;
    // Fixed for this play: a length set later counts from the next play().
    length_ = audio.clipLength(clip);
    audio.record(AudioEvent::Kind::Play, *this);
    if (AudioOutput* out = audio.output()) {
        // A clip without sound data keeps time in silence, and ends what played before.
        if (const AudioClip* data = audio.findClip(clip)) out->play(*this, *data);
        else out->stop(*this);
    }
}

void AudioSource::stop() {
    playing_ = false;
    position_ = 0;
    Audio& audio = world().audio();
    audio.record(AudioEvent::Kind::Stop, *this);
    if (AudioOutput* out = audio.output()) out->stop(*this);
}

float AudioSource::outputVolume() const {
    // Volume 0.5 in a group at -20 dB gives 0.5 * 0.1 = 0.05.
    return mute ? 0.0f : volume * world().audio().groupGain(group);
}

}  // namespace eng
