#pragma once
// The player's access choices, kept in the settings store so they hold after a
// restart: the text size, a left-handed layout (the inventory bar, the side
// panel and the edge swipe from the other side) and reduced motion (short
// camera flights, still hint arrows). Each is a row of the options view.
#include <array>
#include <string_view>

#include "engine/Fields.h"

namespace eng {
class World;
}

namespace game {

enum class AccessChoice { TextSize, LeftHanded, ReducedMotion };

class AccessOptions {
public:
    // Text size: 0 small, 1 normal, 2 large, and how much larger each draws.
    static constexpr int kNormalText = 1;
    static constexpr std::array<float, 3> kTextScales{0.8f, 1.0f, 1.4f};
    // With reduced motion no camera flight lasts longer than this, in seconds.
    static constexpr float kReducedFlight = 0.2f;

    // The stored-settings key of a choice.
    static std::string_view key(AccessChoice choice);
    // How many values a choice has: three text sizes, off and on for the others.
    static int values(AccessChoice choice);
    // The stored value; missing or out of range, the first launch's: normal
    // text, right-handed, full motion.
    static int get(AccessChoice choice);
    // Stores a value and applies it to the world at once; false, changing
    // nothing, for a value out of range.
    static bool set(AccessChoice choice, int value, eng::World& world);

    static float textScale() { return kTextScales[static_cast<std::size_t>(get(AccessChoice::TextSize))]; }
    static bool leftHanded() { return get(AccessChoice::LeftHanded) == 1; }
    static bool reducedMotion() { return get(AccessChoice::ReducedMotion) == 1; }
    // How long a camera flight authored to take `seconds` takes now.
    static float flightTime(float seconds);

    // The interface's text size and layout from the stored choices: for a new
    // world, before its first scene.
    static void applyTo(eng::World& world);
};

}  // namespace game

namespace eng {
template <>
struct EnumNames<game::AccessChoice> {
    static constexpr std::array<const char*, 3> names{"TextSize", "LeftHanded", "ReducedMotion"};
};
}  // namespace eng
