/*
 * Moves a slider's knob and the mixer's volume together, in both directions: a tap moves the knob
 * and sets the volume of the step it lands on, while enabling the button puts the knob where the
 * volume already is. CheckPosition reads the knob itself before each move, so buttons that share
 * one knob stay in agreement. It has to run before IncreaseAudio or DecreaseAudio, and
 * PositionUpdate after them; all four need sliderBar, which their callers test first.
 */
#include "game/audio/SliderButton.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/audio/AudioManager.h"
#include "game/audio/Mixer.h"
#include "game/camera/Required.h"

namespace game {

namespace {
// Must equal the spacing of kSteps, or a moved knob would match no step.
constexpr float kStepWidth = 0.4f;
constexpr float kEndX = SliderButton::kSteps.front().knobX;  // the table runs from +kEndX to -kEndX
constexpr float kEndTest = 2.7f;    // short of the end, so a knob a hair off still counts as there
// Leaves room for rounding in repeated steps of 0.4, yet is far too small to match two steps.
constexpr float kMatchWithin = 0.01f;

// Gives null for an unknown kind, and callers then leave the mixer alone.
const char* parameterFor(int soundOrMusic) {
    switch (soundOrMusic) {
    case 1: return mixer::kEffectsVolume;
    case 2: return mixer::kMusicVolume;
    default: return nullptr;
    }
}
}  // namespace

void SliderButton::setUp() {
    const std::string where = "SliderButton on '" + object().path() + "'";
    if (!parameterFor(soundOrMusic))
        eng::log::error(where + ": soundOrMusic is " + std::to_string(soundOrMusic) + ", not 1 (sound) or 2 (music)");
    if (sliderButton != 1 && sliderButton != 2)
        eng::log::error(where + ": sliderButton is " + std::to_string(sliderButton) + ", not 1 (lower) or 2 (raise)");
    if (!sliderBar) reportUnset(*this, "SliderButton.sliderBar");
}

// The options view opens: put the knob where the mixer's volume is.
void SliderButton::onEnable() {
    if (!sliderBar) return;
    CheckPosition();
    if (const char* parameter = parameterFor(soundOrMusic)) {
        if (auto v = world().audio().getFloat(parameter)) currentVolume = *v;
        if (currentVolume >= kSteps.front().decibels) {
            // Searches from the loudest step down, so the first hit is the band's lower edge: -32
            // dB fails -30, meets -35 and puts the knob at 0. The test above guarantees a hit, so
            // band can be read.
            auto band = std::find_if(kSteps.rbegin(), kSteps.rend(),
                                     [&](const Step& s) { return currentVolume >= s.decibels; });
            currentX = band->knobX;
        }
    }
    sliderBar->transform().setLocalPosition({currentX, yCurrent, zCurrent});
}

void SliderButton::onTapDown() {
    playSound("Light Button");
    if (!sliderBar) return;
    CheckPosition();
    // At -2.8 the knob is past -2.7 and stays; at -2.4 one more step is allowed.
    if (sliderButton == 2 && xCurrent > -kEndTest) IncreaseAudio();
    else if (sliderButton == 1 && xCurrent < kEndTest) DecreaseAudio();
    else return;  // the knob is at its end
    PositionUpdate();
}

void SliderButton::CheckPosition() {
    eng::Vec3 p = sliderBar->transform().localPosition();
    xCurrent = std::clamp(p.x, -kEndX, kEndX);
    yCurrent = p.y;
    zCurrent = p.z;
}

// Louder is to the left.
void SliderButton::IncreaseAudio() {
    sliderBar->transform().setLocalPosition({xCurrent - kStepWidth, yCurrent, zCurrent});
}

void SliderButton::DecreaseAudio() {
    sliderBar->transform().setLocalPosition({xCurrent + kStepWidth, yCurrent, zCurrent});
}

void SliderButton::PositionUpdate() {
    eng::Vec3 p = sliderBar->transform().localPosition();
    char text[96];
    std::snprintf(text, sizeof text, "Slider knob at (%g, %g, %g)", static_cast<double>(p.x),
                  static_cast<double>(p.y), static_cast<double>(p.z));
    eng::log::info(text);
    // Looks the volume up from where the knob really is: a step from 0 to -0.4 sets -30 dB. If no
    // step matches, the volume stays as it was.
    for (const Step& s : kSteps)
        if (std::fabs(p.x - s.knobX) < kMatchWithin) currentVolume = s.decibels;
    if (const char* parameter = parameterFor(soundOrMusic)) world().audio().setFloat(parameter, currentVolume);
}

}  // namespace game
