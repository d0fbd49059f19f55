#pragma once
// The run-long sound catalogue: every effect is played and stopped by name
// through its registered instance.
//
//     if (auto* audio = game::AudioManager::audioManagerInstance.get()) audio->Play("Door Open");
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "game/audio/Sound.h"

namespace game {

class AudioManager : public eng::Behaviour {
public:
    // A second manager destroys itself quietly, so the warning is never shown.
    static inline eng::RegisteredInstance<AudioManager> audioManagerInstance{
        "AudioManager", "More than one instance of AudioManager found!"};

    std::vector<Sound> sounds;
    EQ_FIELDS(AudioManager, sounds)

    void setUp() override;

    // Restarts the first sound of that exact name; an unknown name does nothing.
    void Play(std::string_view name);
    void Stop(std::string_view name);

private:
    Sound* find(std::string_view name);
};

}  // namespace game
