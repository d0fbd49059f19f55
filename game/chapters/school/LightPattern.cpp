/*
 * Runs a timed colour sequence on a light and its bulb. onTapDown starts PlayColours, which steps
 * through colorArray by way of setColour; the object's own collider serves as the lock that keeps
 * runs from overlapping.
 */
#include "game/chapters/school/LightPattern.h"

#include <algorithm>
#include <string>

#include "game/audio/AudioManager.h"
#include "game/camera/Required.h"
#include "game/interaction/PuzzleSteps.h"

namespace game {

void LightPattern::describeRules(eng::Rules<LightPattern>& rules) {
    rules.required("pointLight", &LightPattern::pointLight, "set it to the lamp's light");
    rules.check([](const LightPattern& self, const eng::RuleScene&, eng::RuleProblems& out) {
        if (self.colorArray.size() < kColours)
            out.push_back(self.object().path() + ": LightPattern.colorArray: list at least 7 colours, not " +
                          std::to_string(self.colorArray.size()));
    });
}

void LightPattern::setColour(eng::Color colour) {
    if (eng::Light* light = required(pointLight, *this, "LightPattern.pointLight")) light->color = colour;
    // The bulb is optional, and only its first material glows.
    if (eng::Renderer* glow = bulb.get(); glow && !glow->materials.empty()) glow->materials[0].emission = colour;
}

void LightPattern::onEnable() {
    // A run cut short by hiding the lamp leaves the collider off, so it is switched back on here.
    steps::setOwnCollider(object(), true);
    setColour({1, 1, 1, 1});
}

void LightPattern::onTapDown() {
    playSound("Light Button");
    startRoutine(PlayColours());
}

eng::Routine LightPattern::PlayColours() {
    steps::setOwnCollider(object(), false);
    co_await eng::Wait(1);
    // A list of 5 plays 5 colours; entries past the seventh are ignored.
    const int played = std::min<int>(kColours, static_cast<int>(colorArray.size()));
    for (int k = 0; k < played; ++k) {
        // The silence goes with index 6, so a shorter list beeps for each colour.
        if (k != kColours - 1) playSound("Digital Button 2");
        setColour(colorArray[static_cast<std::size_t>(k)]);
        co_await eng::Wait(1);
    }
    steps::setOwnCollider(object(), true);
}

}  // namespace game
