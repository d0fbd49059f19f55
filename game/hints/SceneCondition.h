#pragma once
// A state of the scene that content names in words: "on NAME" or "off NAME"
// (the switch of the scene's object of that name, so a room merely out of view
// does not count), or "value Class.name TEXT" (a class-wide value reads TEXT),
// or several of these joined by " or ". Hint books say with one when a puzzle
// is solved, clue books when a clue shows.
#include <optional>
#include <string>
#include <vector>

namespace eng {
class World;
}

namespace game {

class SceneCondition {
public:
    // Null when the words cannot be read (an unknown kind, a class-wide value
    // that does not exist, a missing name).
    static std::optional<SceneCondition> parse(const std::string& words);

    // The scene objects the condition names, for checks against a scene.
    std::vector<std::string> objectNames() const;
    // Whether any of its alternatives holds now.
    bool holds(const eng::World& world) const;

private:
    struct Alternative {
        std::string kind;  // "on", "off" or "value"
        std::string name;
        std::string text;  // the value a "value" condition wants
    };
    std::vector<Alternative> alternatives_;
};

}  // namespace game
