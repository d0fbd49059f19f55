#pragma once
// The colour lock's clue lamp. A tap plays its seven colours, one a second,
// with a beep for each but the last; the lamp takes no tap until the run ends.
// The bulb's own glow follows the light, so the colour reads on screen.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Fields.h"
#include "engine/Light.h"
#include "engine/Math.h"
#include "engine/Ref.h"
#include "engine/Renderer.h"
#include "engine/Routine.h"
#include "engine/SceneRules.h"

namespace game {

class LightPattern : public eng::Behaviour {
public:
    static constexpr int kColours = 7;

    eng::Ref<eng::Light> pointLight;   // the lamp's light
    eng::Ref<eng::Renderer> bulb;      // the lamp's bulb, glowing in the light's colour
    std::vector<eng::Color> colorArray;  // entries 0..6 are played
    EQ_FIELDS(LightPattern, pointLight, bulb, colorArray)
    static void describeRules(eng::Rules<LightPattern>& rules);

    void onEnable() override;
    void onTapDown() override;

private:
    eng::Routine PlayColours();
    void setColour(eng::Color colour);
};

}  // namespace game
