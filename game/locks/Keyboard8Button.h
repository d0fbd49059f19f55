#pragma once
// A key of the eight-key pad (tag "Keyboard Button", or the "Back Button").
#include <array>
#include <optional>
#include <string>

#include "engine/ClassValues.h"
#include "engine/SceneRules.h"
#include "game/locks/KeypadButton.h"

namespace game {

class Keyboard8Button : public KeypadButton<Keyboard8Button, std::string, 8> {
public:
    using Base = KeypadButton<Keyboard8Button, std::string, 8>;

    // The letters typed so far, shared by every eight-key pad; none until typed.
    static inline std::optional<std::string> key1value, key2value, key3value, key4value, key5value, key6value,
        key7value, key8value;
    EQ_CLASS_VALUES(Keyboard8Button, key1value, key2value, key3value, key4value, key5value, key6value, key7value,
                    key8value)

    eng::Ref<eng::Renderer> Pos1, Pos2, Pos3, Pos4, Pos5, Pos6, Pos7, Pos8;  // the display
    EQ_FIELDS_EXTENDING(Keyboard8Button, Base, Pos1, Pos2, Pos3, Pos4, Pos5, Pos6, Pos7, Pos8)

    static void describeRules(eng::Rules<Keyboard8Button>& rules) { rules.servesTag("Keyboard Button"); }

    static int& counter();
    static std::array<Typed*, 8> typed();
    std::array<eng::Ref<eng::Renderer>*, 8> positions();
};

}  // namespace game
