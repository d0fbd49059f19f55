#pragma once
// A fixture scene of tests/game/chapters/lab/fixtures played through the
// headless runner, with every class-wide value put back first.
#include <gtest/gtest.h>

#include <filesystem>

#include "FixturePlay.h"
#include "TestFolders.h"
#include "engine/ClassValues.h"
#include "engine/Log.h"

namespace labtest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/chapters/lab/fixtures";

struct Play : testsupport::FixturePlay {
    // `before` runs after the values are reset and before the scene loads.
    explicit Play(const char* scene, void (*before)() = nullptr)
        : FixturePlay(kFixtures, scene, testsupport::freshDataFolder("lab"), [before] {
              eng::ClassValues::instance().resetAll();
              eng::log::clearCaptured();
              eng::log::setSink(nullptr);
              if (before) before();
          }) {}
};

}  // namespace labtest
