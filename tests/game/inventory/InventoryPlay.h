#pragma once
// Plays the inventory fixtures through the headless runner: a host on a
// content folder, a runner that taps and presses as a player would.
#include <gtest/gtest.h>

#include "TestFolders.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "Host.h"
#include "Runner.h"
#include "engine/Audio.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/camera/CameraRotation.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/InventoryInstruct.h"
#include "engine/ClassValues.h"
#include "game/inventory/SolutionItem.h"
#include "game/inventory/UIColorReset.h"

namespace invtest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/inventory/fixtures";

// Class-wide values outlive a test: every one goes back to its value at registration.
inline void resetClassValues() { eng::ClassValues::instance().resetAll(); }

// An empty folder of the test's own: ctest runs every case as its own process,
// side by side, so the name carries the test and the process.
inline std::filesystem::path freshDataFolder(std::string_view name) {
    return testsupport::freshDataFolder("inventory-" + std::string(name));
}

class Game {
public:
    Game(const std::filesystem::path& content, const std::string& scene, const std::filesystem::path& data)
        : host_(host::HostOptions{content, data, scene, 1280, 720, 160}) {
        started_ = host_.start();
    }
    bool started() const { return started_; }
    eng::World& world() { return host_.world(); }

    // Runs the lines; the first that does not hold fails the test with the trace.
    bool play(std::string_view script) {
        const bool held = runner_.run(script, "script");
        EXPECT_TRUE(held) << trace_.str();
        return held;
    }
    eng::SceneObject& object(std::string_view name) {
        eng::SceneObject* o = world().findByName(name);
        if (!o) o = world().findByPath(name);
        EXPECT_NE(o, nullptr) << "no object " << name;
        return *o;
    }
    // The tint of slot k's highlight.
    eng::Color highlight(int k) {
        return object("/Inventory Bar/Slots/Slot " + std::to_string(k) + "/Highlight").get<eng::Image>()->color;
    }
    eng::Image& icon(int k) {
        return *object("/Inventory Bar/Slots/Slot " + std::to_string(k) + "/Icon").get<eng::Image>();
    }

private:
    host::Host host_;
    bool started_ = false;
    std::ostringstream trace_;
    runner::Runner runner_{host_, trace_};
};

// Whether a rotation is the one the Euler angles give, whichever angles it reads back as.
inline bool sameRotation(eng::Quat q, eng::Vec3 euler) {
    const eng::Quat e = eng::Quat::euler(euler);
    const float d = q.x * e.x + q.y * e.y + q.z * e.z + q.w * e.w;
    return std::abs(d) > 0.9999f;
}

inline const eng::Color kUnselected{1, 1, 1, 0.04f};
inline const eng::Color kSelected{0.5320755f, 1, 0.8362265f, 0.7f};

}  // namespace invtest
