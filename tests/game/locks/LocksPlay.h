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
#include "engine/ClassValues.h"
#include "game/story/UIDialogue.h"

namespace lockstest {

inline const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/locks/fixtures";

struct Play : testsupport::FixturePlay {
    explicit Play(const char* scene)
        : FixturePlay(kFixtures, scene, testsupport::freshDataFolder("locks"), testsupport::resetAllClassValues) {}
};

}  // namespace lockstest
