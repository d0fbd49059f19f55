/*
 * Turns a list of named sounds into audio sources on one lasting object and plays or stops them by
 * name. setUp must run first, since it claims the shared instance and links each sound to its
 * source; playSound then reaches that instance from anywhere. Separately, soundNames checks names
 * against the catalogue file, without needing a live manager.
 */
#include "game/audio/AudioManager.h"

#include <map>
#include <set>

#include "engine/RecordStore.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/audio/Mixer.h"

namespace game {

void AudioManager::setUp() {
    // The first manager of the run keeps the catalogue; a later one goes quietly.
    if (audioManagerInstance.exists()) {
        // Returning before the claim and the loop leaves the first manager registered and gives
        // the later one no sources.
        world().destroy(object());
        return;
    }
    // Register and live across scene loads.
    audioManagerInstance.claim(*this);
    world().keepAcrossLoads(object());
    // One source per sound, routed to the effects group.
    for (Sound& s : sounds) {
        // The settings are copied once, here, so a later change to an entry in sounds does not
        // reach its source through this code.
        auto& source = object().add<eng::AudioSource>();
        source.clip = s.clip;
        source.volume = s.volume;
        source.pitch = s.pitch;
        source.loop = s.loop;
        source.group = mixer::kEffectsGroup;
        s.source = &source;
    }
}

// An exact, case-sensitive search in list order, so the first of two equal names wins. The pointer
// leads into the sounds vector and is good only until that vector is resized.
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

const eng::NameTable& AudioManager::soundNames() {
    static const eng::NameTable table("sound name of the catalogue (prefabs/AudioManager.json)",
                                      [](std::string_view name, const eng::RuleScene& scene) {
        // Read once per content folder; the catalogue's own problems are reported when it is checked.
        static std::map<std::string, std::set<std::string, std::less<>>> catalogues;
        // The cache is keyed by the displayed path, so two content folders with different paths
        // keep separate name sets.
        const eng::ContentFolder& content = scene.records().content();
        const std::string key = content.display("prefabs/AudioManager.json");
        auto it = catalogues.find(key);
        if (it == catalogues.end()) {
            // The transparent std::less<> lets the lookup below take a string_view without
            // building a string.
            std::set<std::string, std::less<>> names;
            // The empty callback drops read problems. A failed read leaves names empty, and that
            // empty set is cached too, so the file is not tried again in this run.
            const auto json = content.readJson("prefabs/AudioManager.json", [](const std::string&) {});
            if (json && json->is_object() && json->contains("components") && (*json)["components"].is_array())
                for (const auto& component : (*json)["components"])
                    if (component.is_object() && component.value("class", "") == "AudioManager" &&
                        component.contains("sounds") && component["sounds"].is_array())
                        for (const auto& sound : component["sounds"])
                            if (sound.is_object() && sound.contains("name") && sound["name"].is_string())
                                names.insert(sound["name"].get<std::string>());
            it = catalogues.emplace(key, std::move(names)).first;
        }
        // An empty set accepts every name, so a folder with no readable catalogue raises no
        // complaints about names.
        return it->second.empty() || it->second.contains(name);
    });
    return table;
}

void playSound(std::string_view name) {
    if (auto* audio = AudioManager::audioManagerInstance.get()) audio->Play(name);
}

}  // namespace game
