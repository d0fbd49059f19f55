#pragma once
// One arrow button of the options room's stepped slider: each tap moves the
// knob one step along its local x and sets the mixer to that step's volume.
#include <array>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Ref.h"
#include "engine/SceneObject.h"

namespace game {

class SliderButton : public eng::Behaviour {
public:
    struct Step {
        float knobX;
        float decibels;
    };
    // Knob positions, 0.4 apart, from silence at the right end to full volume
    // at the left; each step's volume is also the lower edge of its band.
    static constexpr std::array<Step, 15> kSteps{{
        {2.8f, -80}, {2.4f, -65}, {2.0f, -60}, {1.6f, -55}, {1.2f, -50},
        {0.8f, -45}, {0.4f, -40}, {0.0f, -35}, {-0.4f, -30}, {-0.8f, -25},
        {-1.2f, -20}, {-1.6f, -15}, {-2.0f, -10}, {-2.4f, -5}, {-2.8f, 0},
    }};

    int soundOrMusic = 1;                  // 1 = sound effects, 2 = music
    eng::Ref<eng::SceneObject> sliderBar;  // the knob
    int sliderButton = 1;                  // 1 = lowers the volume, 2 = raises it
    EQ_FIELDS(SliderButton, soundOrMusic, sliderBar, sliderButton)

    // Set by code.
    float xCurrent = 0, yCurrent = 0, zCurrent = 0;
    float currentVolume = 0;  // dB
    float currentX = 0;

    void setUp() override;
    void onEnable() override;
    void onTapDown() override;

    void CheckPosition();
    void IncreaseAudio();
    void DecreaseAudio();
    void PositionUpdate();
};

}  // namespace game
