#pragma once
// One scene of a fixture content folder played through the headless runner,
// with the checks the behaviour tests share: objects by path, runner lines that
// fail the test with the trace, sounds played, log lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <optional>
#include <sstream>
#include <string>

#include "Host.h"
#include "Runner.h"
#include "engine/Audio.h"
#include "engine/ClassValues.h"
#include "engine/Collider.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/World.h"

namespace testsupport {

// Every class-wide value back to its value at registration, and a fresh log.
inline void resetAllClassValues() {
    eng::ClassValues::instance().resetAll();
    eng::log::clearCaptured();
    eng::log::setSink(nullptr);
}

struct FixturePlay {
    // resetValues runs before the scene starts: class-wide values outlive each test's world.
    FixturePlay(const std::filesystem::path& content, const char* scene, std::filesystem::path data,
                const std::function<void()>& resetValues)
        : host(host::HostOptions{content, std::move(data), scene, 1280, 720, 160}) {
        resetValues();
        started = host.start();
        runner.emplace(host, trace);
    }

    eng::World& world() { return host.world(); }
    // A path from the root ("/Room/Drawer"), or the first object of that name.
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
    bool active(const std::string& path) { return find(path).activeSelf(); }
    bool colliderOn(const std::string& path) {
        const eng::Collider* c = find(path).get<eng::Collider>();
        return c && c->enabled;
    }
    // One line of the runner; a failure names the line and the trace so far.
    void run(const std::string& line) { ASSERT_EQ(runner->runLine(line), "") << line << "\n" << trace.str(); }
    void tap(const std::string& path, int times = 1) {
        for (int n = 0; n < times; ++n) run("tap \"" + path + "\"");
    }
    void press(const std::string& name) { run("press \"" + name + "\""); }
    void wait(float seconds) { run("wait " + std::to_string(seconds)); }

    // The clips played so far, in order, among those named.
    std::string played(std::initializer_list<std::string> among) {
        std::string out;
        for (const eng::AudioEvent& e : host.world().audio().events())
            if (e.kind == eng::AudioEvent::Kind::Play && std::find(among.begin(), among.end(), e.clip) != among.end())
                out += (out.empty() ? "" : " ") + e.clip;
        return out;
    }
    int plays(const std::string& sound) { return audioEvents(eng::AudioEvent::Kind::Play, sound); }
    int stops(const std::string& sound) { return audioEvents(eng::AudioEvent::Kind::Stop, sound); }
    bool logged(const std::string& text, eng::LogLevel level) { return eng::log::contains(text, level); }
    // Whether a line at that level holds the text (load messages start with the file).
    static bool loggedPart(const std::string& text, eng::LogLevel level) {
        for (const eng::LogLine& line : eng::log::captured())
            if (line.level == level && line.text.find(text) != std::string::npos) return true;
        return false;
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

private:
    int audioEvents(eng::AudioEvent::Kind kind, const std::string& sound) {
        int n = 0;
        for (const eng::AudioEvent& e : host.world().audio().events()) n += e.kind == kind && e.clip == sound;
        return n;
    }
};

}  // namespace testsupport
