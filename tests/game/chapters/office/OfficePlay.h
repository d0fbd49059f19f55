#pragma once
// The Office fixtures (tests/game/chapters/office/fixtures) played through the
// headless runner, with every class-wide value put back first.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FixturePlay.h"
#include "TestFolders.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/chapters/office/ClockTime.h"
#include "game/chapters/office/PictureRotateCheck.h"
#include "game/chapters/office/PictureRotationArrow.h"
#include "game/chapters/office/WashroomCheck.h"
#include "game/interaction/PlayerController.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace officetest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/chapters/office/fixtures";

struct Play : testsupport::FixturePlay {
    explicit Play(const char* scene, void (*reset)() = testsupport::resetAllClassValues)
        : FixturePlay(kFixtures, scene, testsupport::freshDataFolder("office"), reset) {}
};

// How far the object's local rotation is from the given one, in degrees.
inline float degreesFrom(eng::SceneObject& o, eng::Quat q) { return eng::angleBetween(o.transform().localRotation(), q); }
inline float degreesFromEuler(eng::SceneObject& o, eng::Vec3 euler) { return degreesFrom(o, eng::Quat::euler(euler)); }

}  // namespace officetest
