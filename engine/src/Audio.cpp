/*
 * Keeps a world's audio state: mixer groups with decibel levels, clips and their lengths,
 * registered sources and a capped log of plays and stops. Playback time is counted here and not by
 * the output: step() moves each playing source along and ends or wraps it, while updateOutput()
 * passes playing sources to the output, if one is set. Sources call back for clip lengths, group
 * gain and event records.
 */
#include "engine/Audio.h"

#include <algorithm>
#include <cmath>

#include "engine/ClassRegistry.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace eng {

// Each kept group gets an entry in parameters_, starting at 0 dB (gain 1). groupGain()
// dereferences that entry unchecked, so the two containers must change together.
void Audio::defineGroups(const std::vector<MixerGroup>& groups) {
    groups_.clear();
    parameters_.clear();
    for (const MixerGroup& g : groups) {
        if (findGroup(g.name) || parameters_.contains(g.volumeParameter)) {
            log::error("The mixer group \"" + g.name + "\" (parameter \"" + g.volumeParameter +
                       "\") repeats a name or parameter; it is left out");
            continue;
        }
        groups_.push_back(g);
        parameters_.emplace(g.volumeParameter, 0.0f);
    }
}

bool Audio::setFloat(std::string_view parameter, float decibels) {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) {
        log::error("The mixer has no exposed parameter \"" + std::string(parameter) + "\"");
        return false;
    }
    it->second = decibels;
    return true;
}

std::optional<float> Audio::getFloat(std::string_view parameter) const {
    auto it = parameters_.find(parameter);
    if (it == parameters_.end()) return std::nullopt;
    return it->second;
}

const MixerGroup* Audio::findGroup(std::string_view name) const {
    for (const MixerGroup& g : groups_)
        if (name == g.name) return &g;
    return nullptr;
}

float Audio::groupGain(std::string_view group) const {
    const MixerGroup* g = findGroup(group);
    if (!g) return 1;
    const float db = parameters_.find(g->volumeParameter)->second;
    // -20 dB gives 10^-1 = 0.1; +6 dB would give about 2 and is capped at 1.
    return db <= kSilenceDb ? 0.0f : std::min(1.0f, std::pow(10.0f, db / 20.0f));
}

void Audio::setClipLength(std::string_view clip, float seconds) {
    // Negated so that NaN is refused too.
    if (!(seconds > 0)) {
        log::error("Clip \"" + std::string(clip) + "\" needs a length above 0 s, not " + std::to_string(seconds));
        return;
    }
    clipLengths_.insert_or_assign(std::string(clip), seconds);
}

// Sound data, when present, outranks a length set by hand; without either, the default applies.
float Audio::clipLength(std::string_view clip) const {
    if (const AudioClip* c = findClip(clip); c && !c->samples.empty()) return c->length();
    auto it = clipLengths_.find(clip);
    return it == clipLengths_.end() ? kDefaultClipLength : it->second;
}

void Audio::setClip(std::string_view name, AudioClip clip) {
    // A replacement under the same name thus gets a different id from its predecessor.
    clip.id = nextClipId_++;
    clips_.insert_or_assign(std::string(name), std::move(clip));
}

const AudioClip* Audio::findClip(std::string_view name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : &it->second;
}

void Audio::setOutput(AudioOutput* output) {
    if (output_)
        for (AudioSource* s : sources_) output_->forget(*s);
    output_ = output;
}

void Audio::step(float deltaTime) {
    for (AudioSource* s : sources_) {
        if (!s->playing_) continue;
        // A negative pitch also moves forward, at its absolute rate.
        s->position_ += static_cast<double>(deltaTime) * std::fabs(s->pitch);
        // Same tolerance as routine waits: 60 steps of 1/60 s make exactly one second.
        if (s->position_ + 1e-6 < s->length_) continue;
        if (!s->loop) {
            s->playing_ = false;
            continue;
        }
        // 2.3 s into a looping 1 s clip wraps to 0.3 s.
        s->position_ = std::fmod(s->position_, static_cast<double>(s->length_));
        // A position a hair below the length passes fmod unchanged and would count as another end
        // on the next step.
        if (s->position_ + 1e-6 >= s->length_) s->position_ = 0;
    }
}

void Audio::updateOutput() {
    if (!output_) return;
    for (AudioSource* s : sources_)
        if (s->playing_) output_->update(*s);
}

// A full log drops its oldest tenth in one go, so the vector is not shifted for every new event.
void Audio::record(AudioEvent::Kind kind, const AudioSource& source) {
    const Time& t = source.world().time();
    // A long session keeps only the latest plays and stops; tests and scripts
    // look at far fewer than this.
    if (events_.size() >= kEventsKept) events_.erase(events_.begin(), events_.begin() + kEventsKept / 10);
    events_.push_back({kind, source.clip, source.object().name(), source.group, t.time, t.frameCount});
}

void registerAudioClasses(ClassRegistry& registry) { registry.addComponent<AudioSource>(); }

}  // namespace eng
