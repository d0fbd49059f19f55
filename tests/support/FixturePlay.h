#pragma once
// One scene of a fixture content folder played through the headless runner,
// with the checks the behaviour tests share: objects by path, runner lines that
// fail the test with the trace, sounds played, log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>

#include "Host.h"
#include "Runner.h"
#include "engine/Audio.h"
#include "engine/Log.h"
#include "engine/World.h"

namespace testsupport {

struct FixturePlay {
    // resetValues runs before the scene starts: class-wide values outlive each test's world.
    FixturePlay(const std::filesystem::path& content, const char* scene, std::filesystem::path data,
                void (*resetValues)())
        : host(host::HostOptions{content, std::move(data), scene, 1280, 720, 160}) {
        resetValues();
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
    void press(const std::string& name) { run("press \"" + name + "\""); }

    // The clips played so far, in order, among those named.
    std::string played(std::initializer_list<std::string> among) {
        std::string out;
        for (const eng::AudioEvent& e : host.world().audio().events())
            if (e.kind == eng::AudioEvent::Kind::Play && std::find(among.begin(), among.end(), e.clip) != among.end())
                out += (out.empty() ? "" : " ") + e.clip;
        return out;
    }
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

}  // namespace testsupport
