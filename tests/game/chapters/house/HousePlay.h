#pragma once
// The House fixtures (tests/game/chapters/house/fixtures) played through the
// headless runner, with the chapter's class-wide values put back first.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>

#include "FixturePlay.h"
#include "TestFolders.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "game/chapters/house/ChairPattern.h"
#include "game/chapters/house/GuitarCheck.h"
#include "game/chapters/house/KnobCheck.h"
#include "game/chapters/house/TVPin.h"
#include "game/interaction/PlayerController.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace housetest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/chapters/house/fixtures";

// Class-wide values outlive each test's world.
inline void resetClassValues() {
    using game::PlayerController;
    PlayerController::playerClickOn = true;
    PlayerController::inFocus = PlayerController::inDialogue = 0;
    PlayerController::clickedInventory = false;
    game::GuitarCheck::GuitarArray = {};
    game::GuitarCheck::count = game::GuitarCheck::done = 0;
    game::ChairPattern::chairPos = {0, 1, 1, 1, 1, 1, 1};
    game::ChairPattern::done = 0;
    game::KnobCheck::knobValue = {0, 1, 1, 1, 1};
    game::KnobCheck::done = 0;
    game::TVPin::tvPin = {};
    game::UIDialogue::spriteNumber = 3;
    game::UICharacter::characterImageNumber = 3;
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

struct Play : testsupport::FixturePlay {
    explicit Play(const char* scene, std::filesystem::path data = testsupport::freshDataFolder("house"))
        : FixturePlay(kFixtures, scene, std::move(data), resetClassValues) {}
};

}  // namespace housetest
