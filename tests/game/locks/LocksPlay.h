#pragma once
// A fixture scene of tests/game/locks/fixtures played through the headless
// runner, with the class-wide values the locks share put back first.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "FixturePlay.h"
#include "TestFolders.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/interaction/PlayerController.h"
#include "game/locks/Keyboard10Button.h"
#include "game/locks/Keyboard6Button.h"
#include "game/locks/Keyboard8Button.h"
#include "game/locks/Lock16Numbers.h"
#include "game/locks/RollLock.h"
#include "game/locks/SquareLockButton.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace lockstest {

inline const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/locks/fixtures";

// Class-wide values outlive each test's world.
inline void resetClassValues() {
    using game::PlayerController;
    PlayerController::playerClickOn = true;
    PlayerController::inFocus = PlayerController::inDialogue = 0;
    PlayerController::clickedInventory = false;
    PlayerController::count = PlayerController::key6count = PlayerController::key8count = 0;
    PlayerController::key10count = PlayerController::num16count = 0;
    for (int* v : game::SquareLockButton::typed()) *v = 0;
    for (int* v : game::Lock16Numbers::typed()) *v = 0;
    for (auto* v : game::Keyboard6Button::typed()) v->reset();
    for (auto* v : game::Keyboard8Button::typed()) v->reset();
    for (auto* v : game::Keyboard10Button::typed()) v->reset();
    game::RollLock::posRoll = {0, 1, 1, 1, 1};
    game::UIDialogue::spriteNumber = 3;
    game::UICharacter::characterImageNumber = 3;
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

struct Play : testsupport::FixturePlay {
    explicit Play(const char* scene)
        : FixturePlay(kFixtures, scene, testsupport::freshDataFolder("locks"), resetClassValues) {}
};

}  // namespace lockstest
