#pragma once
// The Hospital fixtures (tests/game/chapters/hospital/fixtures) played through
// the headless runner, with every class-wide value put back first.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "FixturePlay.h"
#include "TestFolders.h"
#include "engine/Log.h"
#include "engine/Math.h"
#include "engine/SceneObject.h"
#include "game/chapters/hospital/ArrowLock.h"
#include "game/chapters/hospital/Cubelets.h"
#include "game/chapters/hospital/PipeCheck.h"
#include "game/interaction/PlayerController.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace hospitaltest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/chapters/hospital/fixtures";

// Whether the object's local rotation is the one of these Euler angles (either sign of the quaternion).
inline bool turnedTo(const eng::SceneObject& o, eng::Vec3 angles) {
    const eng::Quat want = eng::Quat::euler(angles);
    const eng::Quat have = o.transform().localRotation();
    return std::abs(want.x * have.x + want.y * have.y + want.z * have.z + want.w * have.w) > 0.999f;
}

struct Play : testsupport::FixturePlay {
    explicit Play(const char* scene, std::filesystem::path data = testsupport::freshDataFolder("hospital"),
                  void (*reset)() = testsupport::resetAllClassValues)
        : FixturePlay(kFixtures, scene, std::move(data), reset) {}
};

}  // namespace hospitaltest
