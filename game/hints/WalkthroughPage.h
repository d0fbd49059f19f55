#pragma once
// A chapter's walkthrough page, shipped in content/walkthrough/: the steps in
// words, grouped by room in the order they are walked, read from the comments
// of the chapter's walkthrough script (the one CI plays), then each puzzle's
// hints with the answer folded away. eq_walkpages writes the pages; a test
// keeps them in step with the scripts and the hint books.
//
// A script's step is a block of comment lines; one that starts "Room: ..."
// (a name of at most three words before the colon, not starting "The ")
// opens a room, and the
// blocks after it belong to that room until the next. The script's opening
// block describes the script, not the chapter, and is left out.
#include <string>
#include <string_view>

#include "game/hints/HintBook.h"

namespace game {

// The page's HTML. book may be null: the page then has the steps alone.
std::string walkthroughPage(std::string_view chapter, std::string_view script, const HintBook* book);

}  // namespace game
