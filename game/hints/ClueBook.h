#pragma once
// A chapter's clues, as content (records/clues/<chapter>.json, record "book"):
// each code, note or picture the clue log takes in once the player has seen
// it, with the words the log shows.
//
//     { "class": "ClueBook", "records": { "book": { "clues": [
//         { "object": "Stove Note", "words": "Note on the stove: 4 7 1 9" },
//         { "object": "/LivingRoomFbx/Side Table/Drawer 3/Card", "coveredBy": "/LivingRoomFbx/Side Table/Drawer 3",
//           "words": "Side-table drawer 3: 2" },
//         { "object": "TV Picture", "when": "on TV Picture", "closeUp": true, "picture": "clues/chairs",
//           "words": "..." } ] } } }
//
// A clue counts as seen once the camera has come to rest with the object on
// screen, switched on, drawn and not faded out, and with everything else the
// entry asks for.
#include <functional>
#include <string>
#include <vector>

#include "engine/Fields.h"

namespace game {

struct Clue {
    std::string object;     // what must be on screen: a name, or a path from the scene's top ("/Room/Drawer/Card")
    std::string words;      // what the log shows
    // A picture of pictures.json shown with it; default none. When the object
    // shows pictures itself (a screen playing clips), the clue is seen only
    // while it shows this one, so one screen may carry several clues.
    std::string picture;
    std::string when;       // a scene condition that must hold as well (game/hints/SceneCondition.h); default none
    std::string coveredBy;  // an object that hides it until moved from where the chapter began (a drawer, a lid); default none
    bool closeUp = false;   // seen only from a close-up: from the room it is too small to read; default false
    EQ_FIELDS(Clue, object, words, picture, when, coveredBy, closeUp)
};

struct ClueBook {
    std::vector<Clue> clues;
    EQ_RECORD(ClueBook, clues)

    // Every fault of the book (an object, cover or condition that names
    // nothing in the scene, a condition that cannot be read, an entry without
    // words, an object and picture listed twice), each naming its clue.
    std::vector<std::string> problems(const std::function<bool(const std::string&)>& objectExists) const;
    // The id of a chapter's book: "clues/house/book" for the House.
    static std::string idFor(const std::string& chapter);
};

}  // namespace game
