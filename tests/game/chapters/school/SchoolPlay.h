#pragma once
// The School fixtures (tests/game/chapters/school/fixtures) played through the
// headless runner, with the chapter's class-wide values put back first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FixturePlay.h"
#include "TestFolders.h"
#include "engine/Audio.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/chapters/school/ColorLock.h"
#include "game/chapters/school/CupboardGame.h"
#include "game/chapters/school/LightJoin.h"
#include "game/chapters/school/LockerObjects.h"
#include "game/chapters/school/MorseCode.h"
#include "game/chapters/school/PencilArrow.h"
#include "game/chapters/school/PencilRotate.h"
#include "game/chapters/school/SpotLightClick.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/SolutionItem.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace schooltest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/chapters/school/fixtures";

// Class-wide values outlive each test's world; each test starts from values
// unlike a fresh chapter's where the chapter's reset must put them back.
inline void resetClassValues() {
    using game::PlayerController;
    PlayerController::playerClickOn = true;
    PlayerController::inFocus = PlayerController::inDialogue = 0;
    PlayerController::clickedInventory = false;
    PlayerController::hitName.clear();
    game::CupboardGame::cupboardTouched = {};
    game::ColorLock::colorPattern = {};
    game::UIDialogue::spriteNumber = 0;
    game::UICharacter::characterImageNumber = 0;
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

struct Play : testsupport::FixturePlay {
    explicit Play(const char* scene = "Puzzles", std::filesystem::path data = testsupport::freshDataFolder("school"))
        : FixturePlay(kFixtures, scene, std::move(data), resetClassValues) {}
};

}  // namespace schooltest
