#pragma once
// Plays scripted sessions against the host's game, as a player would: every
// tap, drag, swipe and pinch goes in as touches at screen points, through the
// main camera, and every frame is the host's frame.
//
// A script is one action or expectation a line; '#' starts a comment and text
// with blanks is quoted. A comment line that starts with "##" names the part
// of the walkthrough that follows: the trace shows it, and a failure says in
// which part it happened.
//
//     tap Drawer                  tap an object where the camera shows it
//     tap-at 640 360              tap a pixel (origin bottom-left)
//     drag Piece Cell             a finger goes down on Piece, moves over 0.6 s
//     drag Piece 900,200          (longer than a swipe) to Cell's middle or to a
//                                 pixel, and is lifted there; FROM may be a pixel
//     swipe left | swipe right    a quick one-finger swipe across the middle
//     swipe left from-edge        ... starting or ending at the right edge
//     swipe right from-left-edge  ... or at the left one
//     pinch                       two fingers moving together
//     drag 100,360 900,360 1.5    ... over the seconds given
//     press "Back Button"         tap an interface button at its centre
//     repeat 4 tap Knob           an action (or expectation) 4 times over;
//     repeat 4 swipe right ; wait 0.8     actions split by ";" repeat together
//     wait 1.5                    let game time pass
//     frames 3                    step a number of frames
//     scene House                 load a scene and wait until it is running
//     set PlayerController.inFocus 1
//     expect active Drawer | expect inactive Drawer
//     expect value PlayerController.inFocus 0
//     expect position Drawer 1 0.8 2 [within 0.01]     world position
//     expect rotation Drawer 0 90 0 [within 0.5]       world rotation, degrees apart
//     expect field Drawer Door.roomChangeName HouseHallwayToBedroom
//     expect renderer on Lamp | expect collider off Drawer
//     expect light Lamp "#ffcc00" [within 0.01]        quoted, as # starts a comment;
//                                                      or r,g,b or r,g,b,a from 0 to 1
//     expect sound "Pickup Item"  played at some point in this run
//     expect log "Failed to load file at 0"
//     expect no errors            nothing logged at error level in this run
//     expect scene House
//     include house.run           play another script here, its path taken
//                                 from this script's folder
//
// Names are object names (the first object of that name) or paths from the
// scene root ("/Kitchen/Drawer"). Tolerances default to those shown.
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

namespace host {
class Host;
}

namespace runner {

class Runner {
public:
    Runner(host::Host& game, std::ostream& trace);

    // Runs every line; stops at the first failure. True when all held. An
    // included script's path is taken from the folder of `scriptName`.
    bool run(std::string_view script, std::string_view scriptName);
    // Scripts may include scripts that include others, this deep at most (a
    // script that includes itself ends here).
    static constexpr int kDeepestInclude = 8;
    // One line, without the file context. Empty result means it held.
    std::string runLine(std::string_view line);
    std::string runWords(const std::vector<std::string>& words);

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
    // The default 0.6 s is longer than a swipe may take, so a drag never turns the room.
    static constexpr float kDragSeconds = 0.6f;
    void dragBetween(eng::Vec2 from, eng::Vec2 to, float seconds = kDragSeconds);

private:
    using Args = std::vector<std::string>;
    bool runScript(std::string_view script, std::string_view scriptName, int depth);
    // Empty when the included script played to its end.
    std::string include(const Args& a, std::string_view scriptName, int depth);
    void step();
    std::string tap(const Args& a);
    std::string drag(const Args& a);
    std::string repeat(const Args& a);
    std::string swipe(const Args& a);
    std::string pinch();
    std::string press(const Args& a);
    std::string loadScene(const Args& a);
    std::string expect(const Args& a);
    std::string expectPlacement(const Args& a);
    std::string expectField(const Args& a);
    std::string expectSwitch(const Args& a);
    std::string expectLight(const Args& a);
    eng::SceneObject* find(std::string_view nameOrPath) const;
    void note(const std::string& text);

    host::Host& game_;
    eng::World& world_;
    std::ostream& trace_;
    int nextFinger_ = 1;
};

// Splits a line into words; "quoted text" is one word. A '#' outside quotes ends the line.
std::vector<std::string> splitWords(std::string_view line);

}  // namespace runner
