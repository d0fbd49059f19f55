/*
 * Turns a condition's words into a list of alternatives and tests them against the live scene and
 * the class-wide values. Reading happens once in parse(), which rejects the whole condition if one
 * alternative is unreadable, so holds() deals only with known kinds and non-empty names.
 */
#include "game/hints/SceneCondition.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "engine/ClassValues.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace game {

std::optional<SceneCondition> SceneCondition::parse(const std::string& words) {
    // Alternatives serve a state whose first sign is later replaced by
    // another: "on TV Digits or on TV Picture".
    static constexpr std::string_view kOr = " or ";
    SceneCondition out;
    for (std::size_t at = 0;;) {
        // For "on TV Digits or off Lamp" the first find gives 12, so the first piece is "on TV
        // Digits" and the next starts at 16. The split comes before anything else is read, so
        // neither a name nor a value's text can contain " or ".
        const std::size_t end = words.find(kOr, at);
        std::istringstream in(words.substr(at, end == std::string::npos ? end : end - at));
        Alternative a;
        in >> a.kind >> std::ws;
        bool readable = false;
        if (a.kind == "value") {
            in >> a.name >> std::ws;
            std::getline(in, a.text);
            readable = !a.name.empty() && !a.text.empty() && eng::ClassValues::instance().read(a.name).has_value();
        } else {
            // The rest of the piece is the name, so object names may contain spaces; a value's
            // name is a single word.
            std::getline(in, a.name);
            readable = (a.kind == "on" || a.kind == "off") && !a.name.empty();
        }
        if (!readable) return std::nullopt;
        out.alternatives_.push_back(std::move(a));
        if (end == std::string::npos) return out;
        at = end + kOr.size();
    }
}

std::vector<std::string> SceneCondition::objectNames() const {
    std::vector<std::string> out;
    for (const Alternative& a : alternatives_)
        if (a.kind != "value") out.push_back(a.name);
    return out;
}

bool SceneCondition::holds(const eng::World& world) const {
    return std::any_of(alternatives_.begin(), alternatives_.end(), [&](const Alternative& a) {
        if (a.kind == "value") return eng::ClassValues::instance().read(a.name) == a.text;
        // A missing object satisfies neither "on" nor "off".
        const eng::SceneObject* o = world.findByName(a.name);
        return o && o->activeSelf() == (a.kind == "on");
    });
}

}  // namespace game
