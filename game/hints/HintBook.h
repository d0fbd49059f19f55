#pragma once
// A chapter's hints, as content: one entry per puzzle in the order a player
// meets them, each with three tiers (a nudge, where to look, the answer), the
// condition that marks it solved and the puzzles it needs first.
//
//     { "class": "HintBook", "records": { "book": { "puzzles": [
//         { "puzzle": "Front door", "solved": "on HouseOutsideToLiving",
//           "tiers": ["...", "...", "..."] },
//         { "puzzle": "TV", "needs": ["Front door"], "solved": "value TVPin.done true", ... } ] } } }
//
// "solved" is a scene condition (game/hints/SceneCondition.h): "on NAME",
// "off NAME", "value Class.name TEXT", or several joined by " or ".
#include <functional>
#include <string>
#include <vector>

#include "engine/Fields.h"

namespace eng {
class World;
}

namespace game {

struct PuzzleHint {
    std::string puzzle;              // how needs name it; unique in its book
    std::string solved;              // the condition that marks it solved
    std::vector<std::string> needs;  // puzzles that must be solved before it can be reached
    std::vector<std::string> tiers;  // nudge, where to look, the answer
    EQ_FIELDS(PuzzleHint, puzzle, solved, needs, tiers)
};

struct HintBook {
    std::vector<PuzzleHint> puzzles;  // in the order a player meets them
    EQ_RECORD(HintBook, puzzles)

    // Every fault of the book (a condition that cannot be read or names no
    // object of the scene, an unknown or later need, a puzzle without three
    // tiers), each naming the puzzle.
    std::vector<std::string> problems(const std::function<bool(const std::string&)>& objectExists) const;
    // Whether the puzzle's condition holds now; a condition that cannot be
    // read never holds.
    static bool isSolved(const PuzzleHint& hint, const eng::World& world);
    // The first puzzle, in book order, that is unsolved while every puzzle it
    // needs is solved: the one a player can work on now. Null when none is.
    const PuzzleHint* next(const eng::World& world) const;
};

}  // namespace game
