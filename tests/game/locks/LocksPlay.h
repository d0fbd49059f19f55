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
#include "game/story/UIDialogue.h"

namespace lockstest {

inline const std::filesystem::path kFixtures = std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/locks/fixtures";

// Class-wide values outlive each test's world.
inline void resetClassValues() {
    using game::PlayerController;
    PlayerController::playerClickOn = true;
    PlayerController::inFocus = PlayerController::inDialogue = 0;
    PlayerController::clickedInventory = false;
    PlayerController::count = PlayerController::key6count = PlayerController::key8count = 0;
    PlayerController::key10count = PlayerController::num16count = 0;
    for (int* v : game::SquareLockButton::typed()) *v = 0;
    for (int* v : game::Lock16Numbers::typed()) *v = 0;
    for (auto* v : game::Keyboard6Button::typed()) v->reset();
    for (auto* v : game::Keyboard8Button::typed()) v->reset();
    for (auto* v : game::Keyboard10Button::typed()) v->reset();
    game::RollLock::posRoll = {0, 1, 1, 1, 1};
    game::UIDialogue::spriteNumber = 3;
    game::UICharacter::characterImageNumber = 3;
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
