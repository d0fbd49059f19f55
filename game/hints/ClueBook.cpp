/*
 * Checks a chapter's clues against its scene and forms the id its book is found by. The check
 * gathers messages and changes no entry, so one pass reports all it finds. The caller decides what
 * counts as an existing object.
 */
#include "game/hints/ClueBook.h"

#include <cctype>
#include <optional>

#include "game/hints/SceneCondition.h"

namespace game {

std::vector<std::string> ClueBook::problems(const std::function<bool(const std::string&)>& objectExists) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < clues.size(); ++i) {
        const Clue& c = clues[i];
        const std::string who = "clue \"" + c.object + "\": ";
        auto named = [&](const std::string& name, const char* what) {
            if (!objectExists(name)) out.push_back(who + what + " names no object of the scene: \"" + name + "\"");
        };
        named(c.object, "its object");
        if (!c.coveredBy.empty()) named(c.coveredBy, "coveredBy");
        if (!c.when.empty()) {
            const std::optional<SceneCondition> when = SceneCondition::parse(c.when);
            if (!when) out.push_back(who + "cannot read its condition \"" + c.when + "\"");
            else
                for (const std::string& name : when->objectNames()) named(name, "its condition");
        }
        if (c.words.empty()) out.push_back(who + "has no words to show");
        // Looking only at earlier entries reports a pair once, at the later one; the same object
        // with another picture is allowed.
        for (std::size_t j = 0; j < i; ++j)
            if (clues[j].object == c.object && clues[j].picture == c.picture) out.push_back(who + "is listed twice");
    }
    return out;
}

std::string ClueBook::idFor(const std::string& chapter) {
    std::string stem;
    // std::tolower is undefined for a negative char, hence the unsigned cast.
    for (const char ch : chapter) stem += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return "clues/" + stem + "/book";
}

}  // namespace game
