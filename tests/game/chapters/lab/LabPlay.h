#pragma once
// A fixture scene of tests/game/chapters/lab/fixtures played through the
// headless runner, with every class-wide value put back first.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "Host.h"
#include "Runner.h"
#include "TestFolders.h"
#include "engine/Audio.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace labtest {

inline const std::filesystem::path kFixtures =
    std::filesystem::path(EQ_SOURCE_DIR) / "tests/game/chapters/lab/fixtures";

struct Play {
    // `before` runs after the values are reset and before the scene loads.
    template <typename Before>
    Play(const char* scene, Before before)
        : host(host::HostOptions{kFixtures, testsupport::freshDataFolder("lab"), scene, 1280, 720, 160}) {
        eng::ClassValues::instance().resetAll();
        eng::log::clearCaptured();
        eng::log::setSink(nullptr);
        before();
        started = host.start();
        runner.emplace(host, trace);
    }
    explicit Play(const char* scene) : Play(scene, [] {}) {}

    eng::World& world() { return host.world(); }
    eng::SceneObject& find(const std::string& path) {
        eng::SceneObject* o = path.starts_with("/") ? world().findByPath(path) : world().findByName(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return *o;
    }
    template <typename T>
    T& get(const std::string& path) {
        T* c = find(path).get<T>();
        if (!c) ADD_FAILURE() << path << " has no such component";
        return *c;
    }
    // One line of the runner; a failure names the line and the trace so far.
    void run(const std::string& line) { ASSERT_EQ(runner->runLine(line), "") << line << "\n" << trace.str(); }
    void tap(const std::string& name) { run("tap \"" + name + "\""); }
    void wait(float seconds) { run("wait " + std::to_string(seconds)); }

    int plays(const std::string& sound) {
        int n = 0;
        for (const eng::AudioEvent& e : host.world().audio().events())
            n += e.kind == eng::AudioEvent::Kind::Play && e.clip == sound;
        return n;
    }
    bool colliderOn(const std::string& path) {
        const eng::Collider* c = find(path).get<eng::Collider>();
        return c && c->enabled;
    }
    // Every warning and error line, one a line.
    static std::string complaints() {
        std::string out;
        for (const eng::LogLine& line : eng::log::captured())
            if (line.level != eng::LogLevel::Info) out += line.text + "\n";
        return out;
    }

    host::Host host;
    bool started = false;
    std::ostringstream trace;
    std::optional<runner::Runner> runner;
};

}  // namespace labtest
