/*
 * Hands the folder's component classes to the engine's registry, one call for each class.
 */
#include "engine/ClassRegistry.h"
#include "game/flow/BackToMenu.h"
#include "game/flow/CarAnim.h"
#include "game/flow/CarAnim2.h"
#include "game/flow/ChangeAccess.h"
#include "game/flow/ChangeChapter.h"
#include "game/flow/ChangeWallAnim.h"
#include "game/flow/ChapterDesc.h"
#include "game/flow/Exit.h"
#include "game/flow/FinishToCredits.h"
#include "game/flow/GameStart.h"
#include "game/flow/LoadChapter.h"
#include "game/flow/LoadingScreen.h"
#include "game/flow/MapClick.h"
#include "game/flow/MapJoin.h"
#include "game/flow/MapShow.h"
#include "game/flow/MenuFrame.h"
#include "game/flow/MenuHide.h"
#include "game/flow/MoveCameraAfterClick.h"
#include "game/flow/MoveRotate.h"
#include "game/flow/SelectChapter.h"
#include "game/flow/SlideUI.h"
#include "game/flow/UIButtonMenu.h"

namespace game {

// The game-flow classes scene files may name.
void registerFlowClasses(eng::ClassRegistry& registry) {
    // Calls and includes are both in alphabetical order, so a class that has one without the other
    // is easy to spot.
    registry.addComponent<BackToMenu>();
    // Both cars are registered but their base CarRig is not: its moves are pure virtual, so no
    // CarRig can be created by itself.
    registry.addComponent<CarAnim>();
    registry.addComponent<CarAnim2>();
    // One class serves the text size, left-handed and reduced motion rows, since the choice field
    // tells them apart. Another value of AccessChoice would need no further call here.
    registry.addComponent<ChangeAccess>();
    registry.addComponent<ChangeChapter>();
    registry.addComponent<ChangeWallAnim>();
    registry.addComponent<ChapterDesc>();
    registry.addComponent<Exit>();
    registry.addComponent<FinishToCredits>();
    registry.addComponent<GameStart>();
    registry.addComponent<LoadChapter>();
    registry.addComponent<LoadingScreen>();
    registry.addComponent<MapClick>();
    registry.addComponent<MapJoin>();
    registry.addComponent<MapShow>();
    registry.addComponent<MenuFrame>();
    registry.addComponent<MenuHide>();
    registry.addComponent<MoveCameraAfterClick>();
    registry.addComponent<MoveRotate>();
    registry.addComponent<SelectChapter>();
    registry.addComponent<SlideUI>();
    registry.addComponent<UIButtonMenu>();
}

}  // namespace game
