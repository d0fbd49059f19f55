#include "game/audio/AudioManager.h"

#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/audio/Mixer.h"

namespace game {

void AudioManager::setUp() {
    // 1. The first manager of the run keeps the catalogue; a later one goes quietly.
    if (audioManagerInstance.exists()) {
        world().destroy(object());
        return;
    }
    // 2. Register and live across scene loads.
    audioManagerInstance.claim(*this);
    world().keepAcrossLoads(object());
    // 3. One source per sound, routed to the effects group.
    for (Sound& s : sounds) {
        auto& source = object().add<eng::AudioSource>();
        source.clip = s.clip;
        source.volume = s.volume;
        source.pitch = s.pitch;
        source.loop = s.loop;
        source.group = mixer::kEffectsGroup;
        s.source = &source;
    }
}

Sound* AudioManager::find(std::string_view name) {
    for (Sound& s : sounds)
        if (s.name == name) return &s;
    return nullptr;
}

void AudioManager::Play(std::string_view name) {
    if (Sound* s = find(name); s && s->source) s->source->play();
}

void AudioManager::Stop(std::string_view name) {
    if (Sound* s = find(name); s && s->source) s->source->stop();
}

}  // namespace game
