#pragma once
// The House fixtures (tests/game/chapters/house/fixtures) played through the
// headless runner, with the chapter's class-wide values put back first.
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
#include "game/chapters/house/ChairPattern.h"
#include "game/chapters/house/GuitarCheck.h"
#include "game/chapters/house/KnobCheck.h"
#include "game/chapters/house/TVPin.h"
#include "game/interaction/PlayerController.h"
#include "game/story/UICharacter.h"
#include "game/story/UIDialogue.h"

namespace housetest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/chapters/house/fixtures";

// Class-wide values outlive each test's world.
inline void resetClassValues() {
    using game::PlayerController;
    PlayerController::playerClickOn = true;
    PlayerController::inFocus = PlayerController::inDialogue = 0;
    PlayerController::clickedInventory = false;
    game::GuitarCheck::GuitarArray = {};
    game::GuitarCheck::count = game::GuitarCheck::done = 0;
    game::ChairPattern::chairPos = {0, 1, 1, 1, 1, 1, 1};
    game::ChairPattern::done = 0;
    game::KnobCheck::knobValue = {0, 1, 1, 1, 1};
    game::KnobCheck::done = 0;
    game::TVPin::tvPin = {};
    game::UIDialogue::spriteNumber = 3;
    game::UICharacter::characterImageNumber = 3;
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

struct Play {
    explicit Play(const char* scene, std::filesystem::path data = testsupport::freshDataFolder("house"))
        : host(host::HostOptions{kFixtures, std::move(data), scene, 1280, 720, 160}) {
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
    void tap(const std::string& path, int times = 1) {
        for (int n = 0; n < times; ++n) run("tap \"" + path + "\"");
    }

    int plays(const std::string& sound) {
        int n = 0;
        for (const eng::AudioEvent& e : host.world().audio().events())
            n += e.kind == eng::AudioEvent::Kind::Play && e.clip == sound;
        return n;
    }
    // The clips played so far, in order, among those named.
    std::string played(std::initializer_list<std::string> among) {
        std::string out;
        for (const eng::AudioEvent& e : host.world().audio().events())
            if (e.kind == eng::AudioEvent::Kind::Play && std::find(among.begin(), among.end(), e.clip) != among.end())
                out += (out.empty() ? "" : " ") + e.clip;
        return out;
    }
    bool logged(const std::string& text, eng::LogLevel level) { return eng::log::contains(text, level); }

    host::Host host;
    bool started = false;
    std::ostringstream trace;
    std::optional<runner::Runner> runner;
};

}  // namespace housetest
