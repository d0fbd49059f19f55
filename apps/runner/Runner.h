#pragma once
// Plays scripted sessions against a world, as a player would: every tap,
// swipe and pinch goes in as touches at screen points, through the main camera.
//
// A script is one action or expectation a line; '#' starts a comment and text
// with blanks is quoted:
//
//     tap Drawer                  tap an object where the camera shows it
//     tap-at 640 360              tap a pixel (origin bottom-left)
//     swipe left | swipe right    a quick one-finger swipe across the middle
//     swipe left from-edge        ... starting or ending at the right edge
//     pinch                       two fingers moving together
//     drag 100 360 900 360 1.5    one finger from a pixel to another over seconds
//     press "Back Button"         tap an interface button at its centre
//     wait 1.5                    let game time pass
//     frames 3                    step a number of frames
//     scene House                 load a scene and wait until it is running
//     set PlayerController.inFocus 1
//     expect active Drawer | expect inactive Drawer
//     expect value PlayerController.inFocus 0
//     expect sound "Pickup Item"  played at some point in this run
//     expect log "Failed to load file at 0"
//     expect scene House
//
// Names are object names (the first object of that name) or paths from the
// scene root ("/Kitchen/Drawer").
#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Math.h"

namespace eng {
class World;
class SceneObject;
}  // namespace eng

namespace runner {

class Runner {
public:
    Runner(eng::World& world, std::ostream& trace);

    // Runs every line; stops at the first failure. True when all held.
    bool run(std::string_view script, std::string_view scriptName);
    // One line, without the file context. Empty result means it held.
    std::string runLine(std::string_view line);

    // The screen point where a tap reaches the object's own collider first, or
    // an explanation of why no such point exists.
    struct TapPoint {
        bool found = false;
        eng::Vec2 point;
        std::string why;
    };
    TapPoint tapPointFor(const eng::SceneObject& target) const;

    void frames(int count);
    void waitSeconds(float seconds);
    void tapAt(eng::Vec2 point);

private:
    using Args = std::vector<std::string>;
    std::string tap(const Args& a);
    std::string swipe(const Args& a);
    std::string pinch();
    std::string drag(const Args& a);
    std::string press(const Args& a);
    std::string loadScene(const Args& a);
    std::string expect(const Args& a);
    eng::SceneObject* find(std::string_view nameOrPath) const;
    void note(const std::string& text);

    eng::World& world_;
    std::ostream& trace_;
    int nextFinger_ = 1;
};

// Splits a line into words; "quoted text" is one word. A '#' outside quotes ends the line.
std::vector<std::string> splitWords(std::string_view line);

}  // namespace runner
