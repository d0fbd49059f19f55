#pragma once
// Plays the scene-state fixtures through the headless runner, with small
// stand-ins for the chapter classes whose class-wide values the saves carry.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "Host.h"
#include "Runner.h"
#include "TestFolders.h"
#include "engine/ClassRegistry.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "game/GameClasses.h"
#include "game/chapters/house/ChairPattern.h"
#include "game/chapters/house/GuitarCheck.h"
#include "game/chapters/house/KnobCheck.h"
#include "game/interaction/PlayerController.h"
#include "game/inventory/SolutionItem.h"
#include "game/save/ScriptDataToSave.h"

// The chapter classes not written yet, reduced to the class-wide values the
// saves carry and registered under their own names; the House's, the Lab's,
// the School's and the Hospital's are real.
namespace standin {
struct ShipAudio {
    static inline std::array<int, 3> i{};  // indexed from 1
    EQ_CLASS_VALUES(ShipAudio, i)
};

// A House puzzle's start: it asks for the script-data load, as GuitarCheck does.
struct PuzzleStartLoad : eng::Behaviour {
    EQ_FIELDS(PuzzleStartLoad)
    void start() override {
        if (auto* saver = game::ScriptDataToSave::scriptDataToSaveInstance.get()) saver->OnLoad();
    }
};

// The House's chapter reset: puts the House puzzle values back at start.
struct ChapterReset : eng::Behaviour {
    EQ_FIELDS(ChapterReset)
    void start() override { game::KnobCheck::done = game::GuitarCheck::done = game::ChairPattern::done = 0; }
};

// Pulled once: turns a quarter, switches its collider off and its target off.
struct Lever : eng::Behaviour {
    eng::Ref<eng::SceneObject> target;
    EQ_FIELDS(Lever, target)
    void onTapDown() override {
        transform().setEulerAngles({0, 90, 0});
        object().get<eng::Collider>()->enabled = false;
        target->setActive(false);
    }
};

}  // namespace standin

namespace statetest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/save/fixtures/state";

// One game on the fixture content with a data folder of the test's own.
class StatePlay : public testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool registered = [] {
            auto& r = eng::ClassRegistry::instance();
            game::registerGameClasses(r);  // the House's own classes carry their values
            r.addComponent<standin::PuzzleStartLoad>();
            r.addComponent<standin::ChapterReset>();
            r.addComponent<standin::Lever>();
            // The chapter classes these stand in for are not written yet.
            auto& values = eng::ClassValues::instance();
            standin::ShipAudio::describeClassValues(values);
            return true;
        }();
        (void)registered;
    }
    void SetUp() override {
        eng::ClassValues::instance().resetAll();
        eng::log::clearCaptured();
        eng::log::setSink(nullptr);
    }

    // Loads the scene; false (with the trace) when it cannot.
    bool start(const std::string& scene) {
        options_.startScene = scene;
        runner_.reset();
        host_.emplace(options_);
        runner_.emplace(*host_, trace_);
        return host_->start();
    }
    // Runs the lines; the first that does not hold fails the test with the trace.
    bool play(std::string_view script) {
        const bool held = runner_->run(script, "script");
        EXPECT_TRUE(held) << trace_.str();
        return held;
    }
    eng::World& world() { return host_->world(); }
    eng::SceneObject& object(std::string_view name) {
        eng::SceneObject* o = world().findByName(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return *o;
    }
    const std::filesystem::path& dataFolder() const { return options_.dataFolder; }

    static bool logged(std::string_view text, eng::LogLevel level = eng::LogLevel::Warning) {
        return eng::log::contains(text, level);
    }
    // Every warning and error line, one a line.
    static std::string complaints() {
        std::string out;
        for (const eng::LogLine& line : eng::log::captured())
            if (line.level != eng::LogLevel::Info) out += line.text + "\n";
        return out;
    }

private:
    host::HostOptions options_{kFixtures, testsupport::freshDataFolder("state"), "", 1280, 720, 160};
    std::ostringstream trace_;
    std::optional<host::Host> host_;
    std::optional<runner::Runner> runner_;
};

}  // namespace statetest
