/*
 * Chooses the hint to offer from the scene's present state and checks the book's entries. Nothing
 * is remembered between calls: each condition is parsed and tested anew, so a puzzle whose
 * condition stops holding can be offered again. Book order decides between several puzzles open at
 * once.
 */
#include "game/hints/HintBook.h"

#include <algorithm>
#include <functional>

#include "game/hints/SceneCondition.h"

namespace game {
namespace {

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
        const std::optional<SceneCondition> solved = SceneCondition::parse(p.solved);
        if (!solved) out.push_back(who + "cannot read its condition \"" + p.solved + "\"");
        else
            for (const std::string& name : solved->objectNames())
                if (!objectExists(name)) out.push_back(who + "names no object of the scene: \"" + name + "\"");
        if (p.tiers.size() != 3) out.push_back(who + "has " + std::to_string(p.tiers.size()) + " tiers, not 3");
        for (std::size_t j = 0; j < i; ++j)
            if (puzzles[j].puzzle == p.puzzle) out.push_back(who + "is named twice");
        for (const std::string& need : p.needs) {
            // Entries lie side by side in the vector, so comparing addresses compares positions;
            // an entry that needs itself is reported too.
            const PuzzleHint* n = find(puzzles, need);
            // A need listed later could never be met in book order.
            if (!n || n >= &p) out.push_back(who + "needs \"" + need + "\", which no earlier hint is");
        }
    }
    return out;
}

bool HintBook::isSolved(const PuzzleHint& hint, const eng::World& world) {
    const std::optional<SceneCondition> solved = SceneCondition::parse(hint.solved);
    // An unreadable condition counts as unsolved, which also holds back the puzzles that need this
    // one.
    return solved && solved->holds(world);
}

const PuzzleHint* HintBook::next(const eng::World& world) const {
    for (const PuzzleHint& p : puzzles) {
        if (isSolved(p, world)) continue;
        // With no needs this is true at once; a need that names no puzzle keeps the entry from
        // being offered.
        const bool reachable = std::all_of(p.needs.begin(), p.needs.end(), [&](const std::string& need) {
            const PuzzleHint* n = find(puzzles, need);
            return n && isSolved(*n, world);
        });
        if (reachable) return &p;
    }
    return nullptr;
}

}  // namespace game
