#pragma once
// The menu's confirmation panels (exit, reset, review) open and close alike:
// the panel scales up over 0.2 s with its dimming background on, and scales
// to nothing with the background off.
#include <string_view>

#include "engine/Math.h"

namespace eng {
class Behaviour;
class SceneObject;
}  // namespace eng

namespace game {

struct ConfirmationPanel {
    static constexpr eng::Vec3 kOpenScale{15.49411f, 8.71544f, 1};
    static constexpr float kSeconds = 0.2f;

    // A missing panel is named in an error: `field` is the owner's field, "Exit.exitObject".
    static void open(const eng::Behaviour& owner, std::string_view field, eng::SceneObject* panel,
                     eng::SceneObject* background);
    static void close(eng::SceneObject* panel, eng::SceneObject* background);
};

}  // namespace game
