// Placeholder until the audio data is written.
#include "engine/Audio.h"

#include "engine/ClassRegistry.h"

namespace eng {
void registerAudioClasses(ClassRegistry&) {}
}  // namespace eng
