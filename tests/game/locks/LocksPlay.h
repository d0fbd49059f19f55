#pragma once
// A fixture scene of tests/game/locks/fixtures played through the headless
// runner, with the class-wide values the locks share put back first.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "Host.h"
#include "Runner.h"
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

// Class-wide values outlive each test's world: every one goes back to its value at registration.
inline void resetClassValues() {
    eng::ClassValues::instance().resetAll();
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

struct Play {
    explicit Play(const char* scene)
        : host(host::HostOptions{kFixtures, testsupport::freshDataFolder("locks"), scene, 1280, 720, 160}) {
        resetClassValues();
        started = host.start();
        runner.emplace(host, trace);
    }

    eng::World& world() { return host.world(); }
    eng::SceneObject& find(const std::string& path) {
        eng::SceneObject* o = world().findByPath(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    // One line of the runner; a failure names the line and the trace so far.
    void run(const std::string& line) { ASSERT_EQ(runner->runLine(line), "") << line << "\n" << trace.str(); }
    void tap(const std::string& path) { run("tap \"" + path + "\""); }
    void press(const std::string& name) { run("press \"" + name + "\""); }

    int plays(const std::string& sound) {
        int n = 0;
        for (const eng::AudioEvent& e : host.world().audio().events())
            n += e.kind == eng::AudioEvent::Kind::Play && e.clip == sound;
        return n;
    }
    bool logged(const std::string& text, eng::LogLevel level) { return eng::log::contains(text, level); }

    host::Host host;
    bool started = false;
    std::ostringstream trace;
    std::optional<runner::Runner> runner;
};

}  // namespace lockstest
