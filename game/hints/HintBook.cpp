#include "game/hints/HintBook.h"

#include <algorithm>
#include <functional>
#include <sstream>

#include "engine/ClassValues.h"
#include "engine/World.h"

namespace game {
namespace {

struct Condition {
    std::string kind;  // "on", "off" or "value"
    std::string name;
    std::string text;  // the value a "value" condition wants
};

bool parseOne(const std::string& line, Condition& out) {
    std::istringstream in(line);
    in >> out.kind >> std::ws;
    if (out.kind == "value") {
        in >> out.name >> std::ws;
        std::getline(in, out.text);
        return !out.name.empty() && !out.text.empty() && eng::ClassValues::instance().read(out.name).has_value();
    }
    std::getline(in, out.name);
    return (out.kind == "on" || out.kind == "off") && !out.name.empty();
}

// A condition may list alternatives, "on TV Digits or on TV Picture", for a
// puzzle whose first sign of being solved is later replaced by another.
bool parse(const std::string& line, std::vector<Condition>& out) {
    out.clear();
    static constexpr std::string_view kOr = " or ";
    for (std::size_t at = 0;;) {
        const std::size_t end = line.find(kOr, at);
        Condition c;
        if (!parseOne(line.substr(at, end == std::string::npos ? end : end - at), c)) return false;
        out.push_back(std::move(c));
        if (end == std::string::npos) return true;
        at = end + kOr.size();
    }
}

bool holds(const Condition& c, const eng::World& world) {
    if (c.kind == "value") return eng::ClassValues::instance().read(c.name) == c.text;
    const eng::SceneObject* o = world.findByName(c.name);
    return o && o->activeSelf() == (c.kind == "on");
}

const PuzzleHint* find(const std::vector<PuzzleHint>& puzzles, const std::string& name) {
    auto it = std::find_if(puzzles.begin(), puzzles.end(), [&](const PuzzleHint& p) { return p.puzzle == name; });
    return it == puzzles.end() ? nullptr : &*it;
}

}  // namespace

std::vector<std::string> HintBook::problems(const std::function<bool(const std::string&)>& objectExists) const {
    std::vector<std::string> out;
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        const PuzzleHint& p = puzzles[i];
        const std::string who = "hint \"" + p.puzzle + "\": ";
        std::vector<Condition> conditions;
        if (!parse(p.solved, conditions)) out.push_back(who + "cannot read its condition \"" + p.solved + "\"");
        for (const Condition& c : conditions)
            if (c.kind != "value" && !objectExists(c.name)) out.push_back(who + "names no object of the scene: \"" + c.name + "\"");
        if (p.tiers.size() != 3) out.push_back(who + "has " + std::to_string(p.tiers.size()) + " tiers, not 3");
        for (std::size_t j = 0; j < i; ++j)
            if (puzzles[j].puzzle == p.puzzle) out.push_back(who + "is named twice");
        for (const std::string& need : p.needs) {
            const PuzzleHint* n = find(puzzles, need);
            // A need listed later could never be met in book order.
            if (!n || n >= &p) out.push_back(who + "needs \"" + need + "\", which no earlier hint is");
        }
    }
    return out;
}

bool HintBook::isSolved(const PuzzleHint& hint, const eng::World& world) {
    std::vector<Condition> conditions;
    if (!parse(hint.solved, conditions)) return false;
    return std::any_of(conditions.begin(), conditions.end(), [&](const Condition& c) { return holds(c, world); });
}

const PuzzleHint* HintBook::next(const eng::World& world) const {
    for (const PuzzleHint& p : puzzles) {
        if (isSolved(p, world)) continue;
        const bool reachable = std::all_of(p.needs.begin(), p.needs.end(), [&](const std::string& need) {
            const PuzzleHint* n = find(puzzles, need);
            return n && isSolved(*n, world);
        });
        if (reachable) return &p;
    }
    return nullptr;
}

}  // namespace game
