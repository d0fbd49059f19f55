#pragma once
// Audio data: the sources of the loaded scenes, the mixer they are routed to,
// the clips they play, and a record of every play and stop for tests and
// scripted runs. What is heard goes through an AudioOutput when the host gives
// one (the desktop's sound device, a test's loopback); without one the sources
// only keep time.
//
// The mixer's groups are the game's: each has its volume exposed as a
// parameter in decibels, which starts at 0 dB (full volume) when the group is
// defined; -80 dB and below is silence. A new world's mixer has none.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"

namespace eng {

struct MixerGroup {
    std::string name;
    std::string volumeParameter;  // the exposed parameter holding the group's volume in dB
};

// One play or stop, as it happened.
struct AudioEvent {
    enum class Kind { Play, Stop };
    Kind kind = Kind::Play;
    std::string clip;
    std::string object;  // the name of the source's object
    std::string group;
    double time = 0;     // game time
    std::uint64_t frame = 0;
};

// A line shown while a clip plays, from `start` to `end` seconds after the
// clip started; `end` may lie past the clip's end (a Morse letter named once
// its tones are over).
struct Caption {
    float start = 0;
    float end = 0;
    std::string text;
};

// Sound data: mono 16-bit samples, with the captions that say what it carries.
struct AudioClip {
    int sampleRate = 22050;
    std::vector<std::int16_t> samples;
    std::vector<Caption> captions;
    std::uint64_t id = 0;  // set by Audio: new for every clip stored, so outputs know a replaced one

    float length() const { return static_cast<float>(samples.size()) / static_cast<float>(sampleRate); }
};

// Where the sound goes. Play and stop reach it at once, so a sound started by
// a tap is heard in that frame; volume, pitch and loop follow once a frame,
// when the host's frame ends with its sound (Audio::updateOutput).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    virtual void play(const AudioSource& source, const AudioClip& clip) = 0;
    virtual void stop(const AudioSource& source) = 0;
    virtual void update(const AudioSource& source) = 0;
    // The source is going away; its voice ends.
    virtual void forget(const AudioSource& source) = 0;
};

class Audio {
public:
    static constexpr float kSilenceDb = -80;
    // The length of a clip that the table does not list.
    static constexpr float kDefaultClipLength = 1;
    // How many plays and stops the record keeps; the oldest go first.
    static constexpr std::size_t kEventsKept = 10000;

    // Replaces the mixer's groups; every volume starts again at 0 dB. A name
    // or parameter given twice is an error, and only its first group is kept.
    void defineGroups(const std::vector<MixerGroup>& groups);
    const std::vector<MixerGroup>& groups() const { return groups_; }

    // Exposed mixer parameters by name, in dB. An unknown name logs an error
    // and changes nothing (false); reading one gives nothing.
    bool setFloat(std::string_view parameter, float decibels);
    std::optional<float> getFloat(std::string_view parameter) const;
    // A mixer group by its exact name; null when there is none.
    const MixerGroup* findGroup(std::string_view name) const;
    // The loudness factor, 0 to 1, of a group's volume; 1 for no group ("").
    float groupGain(std::string_view group) const;

    // Clip lengths in seconds for clips without sound data (headless fixtures).
    void setClipLength(std::string_view clip, float seconds);
    // The length of the clip's sound data if it has any, else of the table.
    float clipLength(std::string_view clip) const;

    // Sound data by clip name; storing a name again replaces it.
    void setClip(std::string_view name, AudioClip clip);
    const AudioClip* findClip(std::string_view name) const;
    const std::map<std::string, AudioClip, std::less<>>& clips() const { return clips_; }

    // The output that makes the sources heard; null (the default) for none.
    // The caller keeps it alive while it is set.
    void setOutput(AudioOutput* output);
    AudioOutput* output() const { return output_; }

    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // Every source, in creation order, playing or not.
    const std::vector<AudioSource*>& sources() const { return sources_; }

    // Hands the playing sources' volume, pitch and loop, as this frame left
    // them, to the output; the host calls it last in each frame.
    void updateOutput();

    // Advances the playing sources by the frame's game time; the world calls
    // it as a frame begins, so a clip started in one frame has played one frame
    // of time by the next.
    void step(float deltaTime);

private:
    friend class AudioSource;
    void add(AudioSource& s) { sources_.push_back(&s); }
    void remove(AudioSource& s) { std::erase(sources_, &s); }
    void record(AudioEvent::Kind kind, const AudioSource& source);

    std::vector<AudioSource*> sources_;
    std::vector<MixerGroup> groups_;
    std::map<std::string, float, std::less<>> parameters_;
    std::map<std::string, float, std::less<>> clipLengths_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::uint64_t nextClipId_ = 1;
    AudioOutput* output_ = nullptr;
    std::vector<AudioEvent> events_;
};

}  // namespace eng
