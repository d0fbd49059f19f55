/*
 * Adds the Lab chapter's behaviours to the class registry it is handed, one addComponent call per
 * class. Each call needs the class's full definition, which is why every header is included here.
 * LabResetStatic goes in like the puzzle pieces, since it does its work as a component through
 * start(). A new Lab behaviour needs both its include and its own line in the function.
 */
#include "engine/ClassRegistry.h"
#include "game/chapters/lab/BlockArrowClick.h"
#include "game/chapters/lab/CloneClickCheck.h"
#include "game/chapters/lab/CloneClickStart.h"
#include "game/chapters/lab/DragPuzzleCube.h"
#include "game/chapters/lab/LabResetStatic.h"
#include "game/chapters/lab/MazeBall.h"
#include "game/chapters/lab/MazeBallMove.h"
#include "game/chapters/lab/PeriodicZoom.h"
#include "game/chapters/lab/SymbolLock.h"
#include "game/chapters/lab/TimePortal.h"
#include "game/chapters/lab/YearChange.h"

namespace game {

// The Lab chapter's classes scene files may name.
void registerLabClasses(eng::ClassRegistry& registry) {
    registry.addComponent<DragPuzzleCube>();
    registry.addComponent<BlockArrowClick>();
    registry.addComponent<CloneClickStart>();
    registry.addComponent<CloneClickCheck>();
    registry.addComponent<YearChange>();
    registry.addComponent<TimePortal>();
    registry.addComponent<LabResetStatic>();
    registry.addComponent<MazeBallMove>();
    registry.addComponent<MazeBall>();
    registry.addComponent<SymbolLock>();
    registry.addComponent<PeriodicZoom>();
}

}  // namespace game
