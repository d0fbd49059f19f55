/*
 * Binds the shared fixture player to the House scene folder, so a test only names a scene, builds
 * a Play and checks started before it taps anything.
 */
#pragma once
// The House fixtures (tests/game/chapters/house/fixtures) played through the
// headless runner, with every class-wide value put back first.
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

struct Play : testsupport::FixturePlay {
    // The default argument is evaluated at each call, so a Play built without a folder asks
    // freshDataFolder again; LateStart passes its own.
    explicit Play(const char* scene, std::filesystem::path data = testsupport::freshDataFolder("house"))
        : FixturePlay(kFixtures, scene, std::move(data), testsupport::resetAllClassValues) {}
};

}  // namespace housetest
