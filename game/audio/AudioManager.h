#pragma once
// The run-long sound catalogue: every effect is played and stopped by name
// through its registered instance, and game code plays one by name with
//
//     game::playSound("Door Open");
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/RegisteredInstance.h"
#include "engine/SceneRules.h"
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

    // The names of the content's catalogue (prefabs/AudioManager.json), for
    // fields that name a sound. A content folder without one has nothing to check against.
    static const eng::NameTable& soundNames();

    // Restarts the first sound of that exact name; an unknown name does nothing.
    void Play(std::string_view name);
    void Stop(std::string_view name);

private:
    Sound* find(std::string_view name);
};

// Plays a sound of the catalogue by name; skipped, with one error, when the run has no catalogue.
void playSound(std::string_view name);

}  // namespace game
