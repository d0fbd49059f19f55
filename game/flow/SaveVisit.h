#pragma once
// What leaving a scene keeps, whichever way it is left: back to the menu, a
// chapter's end (by its car or by the last tap to the credits), or the window
// closing. One path, so none of them keeps less than the others.
#include <string>

#include "engine/Routine.h"

namespace game {

// Holds input, lets the scene's reward sequences end (a few seconds at most),
// then writes both of the scene's records, the scene objects first. Input
// stays held: whoever leaves gives it back in the next scene.
eng::Routine SaveVisit();

// A chapter's end: its achievement first, then the visit as above, then the
// progress it opens, written into the menu's record at once.
eng::Routine CompleteChapter(std::string chapterName, int chapterOpened);

// The window closing or the page going away in the middle of a visit: waits
// for the scene's saved records to have been applied (a visit left in its
// first moments would otherwise write its unrestored start over them), then
// saves as above, leaving input as it is: a hidden page may come back to
// its visit. Runs on the scene's saver; none when the scene keeps no
// records. The caller steps the world until it has ended.
eng::RoutineId StartSavingBeforeClose();

}  // namespace game
