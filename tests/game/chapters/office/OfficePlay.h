#pragma once
// The Office fixtures (tests/game/chapters/office/fixtures) played through the
// headless runner, with the chapter's class-wide values put back first.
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

// Class-wide values outlive each test's world.
inline void resetClassValues() {
    using game::PlayerController;
    PlayerController::playerClickOn = true;
    PlayerController::inFocus = PlayerController::inDialogue = 0;
    PlayerController::clickedInventory = false;
    game::ClockTime::time = {};
    game::PictureRotateCheck::roundPosition = {};
    game::PictureRotationArrow::pictureValue = 1;
    game::WashroomCheck::WashDoor.fill(3);
    game::UIDialogue::spriteNumber = 3;
    game::UICharacter::characterImageNumber = 3;
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

struct Play : testsupport::FixturePlay {
    explicit Play(const char* scene, void (*reset)() = resetClassValues)
        : FixturePlay(kFixtures, scene, testsupport::freshDataFolder("office"), reset) {}

    bool active(const std::string& path) { return find(path).activeSelf(); }
    // A line at that level that holds the text (load messages start with the file).
    static bool said(const std::string& text, eng::LogLevel level) {
        for (const eng::LogLine& line : eng::log::captured())
            if (line.level == level && line.text.find(text) != std::string::npos) return true;
        return false;
    }
};

// How far the object's local rotation is from the given one, in degrees.
inline float degreesFrom(eng::SceneObject& o, eng::Quat q) { return eng::angleBetween(o.transform().localRotation(), q); }
inline float degreesFromEuler(eng::SceneObject& o, eng::Vec3 euler) { return degreesFrom(o, eng::Quat::euler(euler)); }

}  // namespace officetest
