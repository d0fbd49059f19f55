#pragma once
// A key of the ten-key pad (tag "Keyboard Button", or the "Back Button").
#include <array>
#include <optional>
#include <string>

#include "engine/ClassValues.h"
#include "engine/SceneRules.h"
#include "game/locks/KeypadButton.h"

namespace game {

class Keyboard10Button : public KeypadButton<Keyboard10Button, std::string, 10> {
public:
    using Base = KeypadButton<Keyboard10Button, std::string, 10>;

    // The letters typed so far, shared by every ten-key pad; none until typed.
    static inline std::optional<std::string> key1value1, key2value1, key3value1, key4value1, key5value1, key6value1,
        key7value1, key8value1, key9value1, key10value1;
    EQ_CLASS_VALUES(Keyboard10Button, key1value1, key2value1, key3value1, key4value1, key5value1, key6value1,
                    key7value1, key8value1, key9value1, key10value1)

    eng::Ref<eng::Renderer> Pos1, Pos2, Pos3, Pos4, Pos5, Pos6, Pos7, Pos8, Pos9, Pos10;  // the display
    EQ_FIELDS_EXTENDING(Keyboard10Button, Base, Pos1, Pos2, Pos3, Pos4, Pos5, Pos6, Pos7, Pos8, Pos9, Pos10)

    static void describeRules(eng::Rules<Keyboard10Button>& rules) { rules.servesTag("Keyboard Button"); }

    static int& counter();
    static std::array<Typed*, 10> typed();
    std::array<eng::Ref<eng::Renderer>*, 10> positions();

    // Also reports the counter, to follow the pad while it is being tried out.
    void Back() override;
};

}  // namespace game
