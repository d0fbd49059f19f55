#pragma once
// The options view's two screen sliders, bound to the mixer's effects
// ("volume") and music ("volumeM") parameters in decibels.
#include <string_view>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/Slider.h"

namespace game {

class VolumeSlider : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> mSlider;  // music
    eng::Ref<eng::Slider> sSlider;  // sound effects
    EQ_FIELDS(VolumeSlider, mSlider, sSlider)

    float currentMusic = 0;  // set by code, dB
    float currentSound = 0;  // set by code, dB

    void setUp() override;

    void SetMusicVolume(float volume);
    void SetSoundVolume(float volume);
    void GetMusicVolume();
    void GetSoundVolume();
    EQ_OPERATIONS(VolumeSlider, SetMusicVolume, SetSoundVolume, GetMusicVolume, GetSoundVolume)
};

}  // namespace game
