#pragma once
// The Warehouse fixtures (tests/game/chapters/warehouse/fixtures) played
// through the headless runner, with every class-wide value put back first.
#include <filesystem>

#include "FixturePlay.h"
#include "TestFolders.h"

namespace warehousetest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/chapters/warehouse/fixtures";

struct Play : testsupport::FixturePlay {
    explicit Play(const char* scene)
        : FixturePlay(kFixtures, scene, testsupport::freshDataFolder("warehouse"), testsupport::resetAllClassValues) {}
};

}  // namespace warehousetest
