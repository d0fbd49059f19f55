/*
 * Carries two volume levels between the mixer and the sliders. Set-up pulls both through refresh
 * into the current fields and onto the sliders; the setters write only to the mixer, so a current
 * field stays as it was until its getter runs.
 */
#include "game/audio/VolumeSlider.h"

#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/camera/Required.h"

namespace game {

namespace {
// Reads a mixer parameter into `current` and shows it on the slider.
void refresh(eng::Behaviour& owner, std::string_view parameter, eng::Slider* slider, const char* field,
             float& current) {
    // A parameter the mixer doesn't give leaves the last value, 0 at first, to be shown.
    if (auto v = owner.world().audio().getFloat(parameter)) current = *v;
    if (!slider) {
        reportUnset(owner, std::string("VolumeSlider.") + field);
        return;
    }
    slider->setValue(current);
}
}  // namespace

void VolumeSlider::setUp() {
    GetMusicVolume();
    GetSoundVolume();
}

void VolumeSlider::SetMusicVolume(float volume) { world().audio().setFloat("volumeM", volume); }
void VolumeSlider::SetSoundVolume(float volume) { world().audio().setFloat("volume", volume); }

void VolumeSlider::GetMusicVolume() { refresh(*this, "volumeM", mSlider.get(), "mSlider", currentMusic); }
void VolumeSlider::GetSoundVolume() { refresh(*this, "volume", sSlider.get(), "sSlider", currentSound); }

}  // namespace game
