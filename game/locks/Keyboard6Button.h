#pragma once
// A key of the six-key pad (tag "Keyboard Button", or the "Back Button").
#include <array>
#include <optional>
#include <string>

#include "engine/ClassValues.h"
#include "engine/SceneRules.h"
#include "game/locks/KeypadButton.h"

namespace game {

class Keyboard6Button : public KeypadButton<Keyboard6Button, std::string, 6> {
public:
    using Base = KeypadButton<Keyboard6Button, std::string, 6>;

    // The letters typed so far, shared by every six-key pad; none until typed.
    static inline std::optional<std::string> key1value2, key2value2, key3value2, key4value2, key5value2, key6value2;
    EQ_CLASS_VALUES(Keyboard6Button, key1value2, key2value2, key3value2, key4value2, key5value2, key6value2)

    eng::Ref<eng::Renderer> Pos1, Pos2, Pos3, Pos4, Pos5, Pos6;  // the display
    EQ_FIELDS_EXTENDING(Keyboard6Button, Base, Pos1, Pos2, Pos3, Pos4, Pos5, Pos6)

    static void describeRules(eng::Rules<Keyboard6Button>& rules) { rules.servesTag("Keyboard Button"); }

    static int& counter();
    static std::array<Typed*, 6> typed();
    std::array<eng::Ref<eng::Renderer>*, 6> positions();
};

}  // namespace game
