#pragma once
// Audio data: the sources of the loaded scenes, the mixer they are routed to,
// the table of clip lengths, and a record of every play and stop for tests and
// scripted runs. Sound output comes later.
//
// The mixer has two groups, each with its volume exposed as a parameter in
// decibels: "Sound" (the effects, parameter "volume") and "Music" (parameter
// "volumeM"). Both start each run at 0 dB (full volume); -80 dB and below is
// silence.
#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/AudioSource.h"

namespace eng {

struct MixerGroup {
    const char* name;
    const char* volumeParameter;  // the exposed parameter holding the group's volume in dB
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

class Audio {
public:
    static constexpr std::array<MixerGroup, 2> kGroups{{{"Sound", "volume"}, {"Music", "volumeM"}}};
    static constexpr float kSilenceDb = -80;
    // The length of a clip that the table does not list.
    static constexpr float kDefaultClipLength = 1;
    // How many plays and stops the record keeps; the oldest go first.
    static constexpr std::size_t kEventsKept = 10000;

    Audio();

    // Exposed mixer parameters by name, in dB. An unknown name logs an error
    // and changes nothing (false); reading one gives nothing.
    bool setFloat(std::string_view parameter, float decibels);
    std::optional<float> getFloat(std::string_view parameter) const;
    // A mixer group by its exact name; null when there is none.
    const MixerGroup* findGroup(std::string_view name) const;
    // The loudness factor, 0 to 1, of a group's volume; 1 for no group ("").
    float groupGain(std::string_view group) const;

    // Clip lengths in seconds, until clips are real sound data.
    void setClipLength(std::string_view clip, float seconds);
    float clipLength(std::string_view clip) const;

    const std::vector<AudioEvent>& events() const { return events_; }
    void clearEvents() { events_.clear(); }

    // Every source, in creation order, playing or not.
    const std::vector<AudioSource*>& sources() const { return sources_; }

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
    std::map<std::string, float, std::less<>> parameters_;
    std::map<std::string, float, std::less<>> clipLengths_;
    std::vector<AudioEvent> events_;
};

}  // namespace eng
