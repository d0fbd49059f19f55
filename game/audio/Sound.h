#pragma once
// One named sound of the catalogue: what callers ask for, the clip and how it
// plays. The manager makes its source at set-up.
#include <string>

#include "engine/AudioSource.h"
#include "engine/Fields.h"
#include "engine/Ref.h"

namespace game {

struct Sound {
    std::string name;   // the exact, case-sensitive name callers play
    std::string clip;   // the sound data
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    EQ_FIELDS(Sound, name, clip, volume, pitch, loop)

    eng::Ref<eng::AudioSource> source;  // set by code: made by the manager at set-up
};

}  // namespace game
